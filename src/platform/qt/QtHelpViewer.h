#pragma once
#include "platform/HelpViewer.h"
#include "platform/qt/HelpWindow.h"

#include <QPointer>
#include <QString>

namespace zefro {

class QtHelpViewer final : public HelpViewer {
public:
    explicit QtHelpViewer(QString programTitle);
    ~QtHelpViewer() override;

    void showKeyword(const QString& file, const QString& keyword) override;

    // The window, once a first request has made it.
    HelpWindow* window() const { return window_; }

private:
    QString programTitle_;
    QPointer<HelpWindow> window_;
};

} // namespace zefro
