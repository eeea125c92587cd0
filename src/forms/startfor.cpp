#include "forms/startfor.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

namespace zefro {

startfor::startfor(QWidget* parent) : Form(QStringLiteral("startfor"), QSize(6720, 6030), Frame::Backdrop, parent)
{
    setBackground(forms::windowBackground());
    finishLayout();
}

void startfor::showCoveringScreen()
{
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        setGeometry(s->geometry());
    if (!held_) {
        held_ = true;
        setUpdatesEnabled(false);
        QTimer::singleShot(250, this, &startfor::releasePaint);
    }
    showMaximized();
}

void startfor::paintAfter(QWidget* window)
{
    if (updatesEnabled() || !window)
        return;
    heldFor_ = window;
    // Any widget of that window may be the first painted.
    qApp->installEventFilter(this);
}

bool startfor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == heldFor_) {
        qApp->removeEventFilter(this);
        // Not in that window's paint pass, nor before what else it set off:
        // one turn of the event loop later.
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &startfor::releasePaint); });
    }
    return Form::eventFilter(watched, event);
}

void startfor::releasePaint()
{
    qApp->removeEventFilter(this);
    if (updatesEnabled())
        return;
    setUpdatesEnabled(true);
    // The screen it was shown on is still marked as waiting to be painted,
    // and such a window is not sent another paint request: paint it now.
    repaint();
}

} // namespace zefro
