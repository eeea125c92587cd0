#include "platform/qt/WindowReturn.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zefro {

void ComeBackFromMinimize(QWidget& widget, bool takeFocus)
{
    QWindow* window = widget.windowHandle();
    if (!window || window->property("comesBackFromMinimize").toBool())
        return;
    window->setProperty("comesBackFromMinimize", true);
    // Watched on the window itself: on Wayland the widget is not told.
    QObject::connect(window, &QWindow::windowStateChanged, &widget, [w = QPointer<QWidget>(&widget), window, takeFocus] {
        if (!(window->windowStates() & Qt::WindowMinimized))
            return;
        // Acted on even if Qt's own idea of the state has moved on since
        // (on Wayland it forgets at once); not for a window put away since.
        QTimer::singleShot(0, w, [w, window, takeFocus] {
            if (!w || w->isHidden() || w->windowHandle() != window)
                return;
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            // A Wayland client cannot ask for its window back, only map it
            // anew, which the compositor shows and focuses.
            if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
                w->hide();
            w->show();
            if (takeFocus) {
                w->raise();
                w->activateWindow();
            }
        });
    });
}

} // namespace zefro

namespace zefro {

void BringToFront(QWidget& widget)
{
    const QString platform = QGuiApplication::platformName();
    // The offscreen platform of the tests has no stacking to change.
    if (platform == QLatin1String("offscreen")) {
        widget.show();
        widget.activateWindow();
        return;
    }
    if (!platform.startsWith(QLatin1String("wayland"))) {
        widget.show();
        widget.raise();
        widget.activateWindow();
        return;
    }
    QWindow* window = widget.windowHandle();
    if (widget.isVisible() && window && QGuiApplication::focusWindow() == window)
        return;
    if (widget.isVisible() && !QApplication::activeModalWidget()) {
        // Marked, so that this hiding is not taken for a window closing
        // (see Backdrop), which would map it anew again and again where a
        // compositor withholds the keys from a window just mapped.
        widget.setProperty(kMappedAnew, true);
        widget.hide();
    }
    widget.show();
    widget.setProperty(kMappedAnew, QVariant());
    widget.raise();
    widget.activateWindow();
}

} // namespace zefro
