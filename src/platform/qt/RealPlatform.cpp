#include "platform/qt/RealPlatform.h"

#include "platform/qt/LazyView.h"
#include "platform/qt/QtHelpViewer.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace zefro {

RealPlatform::RealPlatform() : RealPlatform(DataFolder::fromEnvironment()) {}

RealPlatform::RealPlatform(DataFolder data)
    : data_(std::move(data)),
      printer_(std::make_unique<LazyFormPrinter>()),
      help_(std::make_unique<QtHelpViewer>(QStringLiteral("ZEFRO #1")))
{
    data_.setLockWait(PaintingLockWait());
}

RealPlatform::~RealPlatform() = default;

DataFolder::LockWait PaintingLockWait()
{
    // While another copy holds the data folder, the windows go on painting
    // and the clock goes on ticking under a busy cursor; clicks and keys wait
    // in the queue until the wait is over.
    return [busy = false](bool done) mutable {
        if (done) {
            if (busy)
                QApplication::restoreOverrideCursor();
            busy = false;
            return;
        }
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QThread::msleep(2);
            return;
        }
        if (!busy) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            busy = true;
        }
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    };
}

void RealPlatform::prepareSound()
{
    tones_.device();
    media_.player();
}

void RealPlatform::prepareView() { View(); }

Platform RealPlatform::platform()
{
    return Platform{clock_, random_, prompter_, data_, tones_, media_, *printer_, *help_};
}

} // namespace zefro
