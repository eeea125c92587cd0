/*
 * Keeps one help window, made at the first request and again if it was destroyed since, when the
 * QPointer reads null.
 */
#include "platform/qt/QtHelpViewer.h"

namespace zefro {

QtHelpViewer::QtHelpViewer(QString programTitle) : programTitle_(std::move(programTitle)) {}

QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

void QtHelpViewer::showKeyword(const QString& file, const QString& keyword)
{
    if (!window_)
        window_ = new HelpWindow(programTitle_);
    window_->open(file, keyword);
}

} // namespace zefro
