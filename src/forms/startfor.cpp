#include "forms/startfor.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdint>
#include <dlfcn.h>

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
    if (!filledByServer_ && !held_) {
        filledByServer_ = fillByServer();
        if (!filledByServer_) {
            held_ = true;
            setUpdatesEnabled(false);
            QTimer::singleShot(250, this, &startfor::releasePaint);
        }
    }
    showMaximized();
}

// A full-screen image of one colour would cost the program 4 bytes a
// pixel (8 MB at 1920x1080, 33 MB at 3840x2160) and a fill of it at each
// expose; an X server paints a window's background colour by itself. The
// function comes from libxcb, which Qt's X11 platform has loaded.
bool startfor::fillByServer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const QScreen* s = screen();
    if (!x11 || !x11->connection() || !s || (s->depth() != 24 && s->depth() != 32)) // the pixel below is 8 bits a colour
        return false;
    struct Cookie {
        unsigned int sequence;
    };
    using ChangeAttributes = Cookie (*)(xcb_connection_t*, std::uint32_t, std::uint32_t, const void*);
    static const auto changeAttributes =
        reinterpret_cast<ChangeAttributes>(dlsym(RTLD_DEFAULT, "xcb_change_window_attributes"));
    if (!changeAttributes)
        return false;
    // Qt paints nothing of it, and keeps no image for it.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    client()->hide();
    const std::uint32_t pixel = background().rgb() & 0xFFFFFFu;
    const std::uint32_t backPixel = 2; // XCB_CW_BACK_PIXEL
    changeAttributes(x11->connection(), static_cast<std::uint32_t>(winId()), backPixel, &pixel);
    return true;
}

QPaintEngine* startfor::paintEngine() const
{
    // Painted by the X server: Qt asks, and is told there is nothing to paint with.
    return filledByServer_ ? nullptr : Form::paintEngine();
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
