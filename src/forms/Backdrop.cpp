#include "forms/Backdrop.h"

#include "platform/qt/WindowReturn.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace zefro {

namespace {
// How long the compositor is given to pass the keys on after a window of
// the program closes.
constexpr int kFocusGraceMs = 300;
} // namespace

Backdrop::Backdrop(QWidget* parent) : Form(QStringLiteral("startfor"), QSize(6720, 6030), Frame::Backdrop, parent)
{
    setBackground(forms::windowBackground());
    finishLayout();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        keepOthersAbove();
}

// A Wayland client cannot stack its windows: the compositor puts the surface
// it maps last on top and gives it the keyboard. A window with a parent is
// kept above that parent, so every other window of the program is made the
// backdrop's child before it first shows (a dialog keeps the form it belongs
// to), and the backdrop paints at once, to be mapped before the start form.
void Backdrop::keepOthersAbove()
{
    keepsOthersAbove_ = true;
    qApp->installEventFilter(this);
    // A click on it would have the compositor put it in front and give it
    // the keys; weston's kiosk-shell then shows nothing but the backdrop,
    // with a prompt still open behind it that no key can reach. Clicks go
    // through it, but for one pixel in a corner (an empty region would
    // mean the whole window to Wayland); the window's own mask, not the
    // widget's, which would clip its painting too.
    create();
    if (QWindow* window = windowHandle())
        window->setMask(QRegion(0, 0, 1, 1));
}

void Backdrop::showCoveringScreen()
{
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        setGeometry(s->geometry());
    if (!isVisible())
        keepOffTaskbars();
    if (!filledByServer_ && !held_ && !keepsOthersAbove_) {
        filledByServer_ = fillByServer();
        if (!filledByServer_) {
            held_ = true;
            setUpdatesEnabled(false);
            QTimer::singleShot(250, this, &Backdrop::releasePaint);
        }
    }
    showMaximized();
}

namespace {

struct XcbCookie {
    unsigned int sequence;
};

// A function of libxcb, which Qt's X11 platform has loaded; null elsewhere.
template <class F> F xcbFunction(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name)); }

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

// A full-screen image of one colour would cost the program 4 bytes a
// pixel (8 MB at 1920x1080, 33 MB at 3840x2160) and a fill of it at each
// expose; an X server paints a window's background colour by itself.
bool Backdrop::fillByServer()
{
    xcb_connection_t* connection = x11Connection();
    const QScreen* s = screen();
    if (!connection || !s || (s->depth() != 24 && s->depth() != 32)) // the pixel below is 8 bits a colour
        return false;
    using ChangeAttributes = XcbCookie (*)(xcb_connection_t*, std::uint32_t, std::uint32_t, const void*);
    static const auto changeAttributes = xcbFunction<ChangeAttributes>("xcb_change_window_attributes");
    if (!changeAttributes)
        return false;
    // Qt paints nothing of it, and keeps no image for it.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    client()->hide();
    const std::uint32_t pixel = background().rgb() & 0xFFFFFFu;
    const std::uint32_t backPixel = 2; // XCB_CW_BACK_PIXEL
    changeAttributes(connection, static_cast<std::uint32_t>(winId()), backPixel, &pixel);
    return true;
}

// An untitled window in task bars, pagers and Alt+Tab lists would show a
// white screen when picked. Qt's own way (a tool window) would also change
// how the window manager stacks it. Set before the window is first shown;
// Qt adds its own states to these.
void Backdrop::keepOffTaskbars()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    struct AtomReply {
        std::uint8_t responseType, pad;
        std::uint16_t sequence;
        std::uint32_t length, atom;
    };
    using InternAtom = XcbCookie (*)(xcb_connection_t*, std::uint8_t, std::uint16_t, const char*);
    using InternAtomReply = AtomReply* (*)(xcb_connection_t*, XcbCookie, void**);
    using ChangeProperty = XcbCookie (*)(xcb_connection_t*, std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t,
                                         std::uint8_t, std::uint32_t, const void*);
    static const auto internAtom = xcbFunction<InternAtom>("xcb_intern_atom");
    static const auto internAtomReply = xcbFunction<InternAtomReply>("xcb_intern_atom_reply");
    static const auto changeProperty = xcbFunction<ChangeProperty>("xcb_change_property");
    if (!internAtom || !internAtomReply || !changeProperty)
        return;
    const char* const names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
    XcbCookie cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = internAtom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::uint32_t atoms[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (AtomReply* reply = internAtomReply(connection, cookies[i], nullptr)) {
            atoms[i] = reply->atom;
            std::free(reply);
        }
    }
    if (!atoms[0] || !atoms[1] || !atoms[2])
        return;
    const std::uint8_t append = 2;           // XCB_PROP_MODE_APPEND
    const std::uint32_t atomType = 4;        // XCB_ATOM_ATOM
    changeProperty(connection, append, static_cast<std::uint32_t>(winId()), atoms[0], atomType, 32, 2, atoms + 1);
}

QPaintEngine* Backdrop::paintEngine() const
{
    // Painted by the X server: Qt asks, and is told there is nothing to paint with.
    return filledByServer_ ? nullptr : Form::paintEngine();
}

void Backdrop::paintAfter(QWidget* window)
{
    if (updatesEnabled() || !window)
        return;
    heldFor_ = window;
    // Any widget of that window may be the first painted.
    qApp->installEventFilter(this);
}

bool Backdrop::eventFilter(QObject* watched, QEvent* event)
{
    // Sent before the window system is asked to show the window.
    if (keepsOthersAbove_ && event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        QWindow* handle = widget->windowHandle();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog) && handle && windowHandle() &&
            !handle->transientParent())
            handle->setTransientParent(windowHandle());
    }
    // A compositor that shows one window at a time (weston's kiosk-shell)
    // may give the keys to no window at all once a box closes: the form it
    // belonged to must take them back. Elsewhere the compositor has handed
    // them on by the time this looks.
    if (keepsOthersAbove_ && event->type() == QEvent::Hide && watched != this && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && static_cast<QWidget*>(watched)->windowType() != Qt::Popup &&
        static_cast<QWidget*>(watched)->windowType() != Qt::ToolTip && !watched->property(kMappedAnew).toBool())
        QTimer::singleShot(kFocusGraceMs, this, [this] {
            if (!QGuiApplication::focusWindow() && !QApplication::activeModalWidget() &&
                !QApplication::activePopupWidget())
                emit wantsFormInFront();
        });
    if (event->type() == QEvent::Paint && heldFor_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == heldFor_) {
        heldFor_ = nullptr;
        if (!keepsOthersAbove_)
            qApp->removeEventFilter(this);
        // Not in that window's paint pass, nor before what else it set off:
        // one turn of the event loop later.
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &Backdrop::releasePaint); });
    }
    return Form::eventFilter(watched, event);
}

void Backdrop::releasePaint()
{
    if (!keepsOthersAbove_)
        qApp->removeEventFilter(this);
    if (updatesEnabled())
        return;
    setUpdatesEnabled(true);
    // The screen it was shown on is still marked as waiting to be painted,
    // and such a window is not sent another paint request: paint it now.
    repaint();
}

bool Backdrop::event(QEvent* event)
{
    // A window manager that lets the backdrop take the focus leaves the
    // keyboard with a window that offers nothing.
    if (event->type() == QEvent::WindowActivate)
        emit wantsFormInFront();
    return Form::event(event);
}

void Backdrop::mousePressEvent(QMouseEvent* event)
{
    Form::mousePressEvent(event);
    emit wantsFormInFront();
}

} // namespace zefro
