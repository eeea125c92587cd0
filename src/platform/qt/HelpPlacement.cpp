#include "platform/qt/HelpWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace zefro {

// Beside the form that asked, where there is room to read in; else over its
// left part, the sum (its right part when mirrored), so that the answers
// and the buttons beside them stay in sight; always inside the screen's free area, frame included. Where the
// compositor places windows (Wayland) only the size counts.
void HelpWindow::placeBeside(QWidget* form)
{
    if (form == this || (form && form->window() == this))
        form = nullptr;
    const QScreen* screen = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        placeOnWayland(form, screen);
        return;
    }
    setEmbedded(nullptr, {});
    if (!screen) {
        resize(820, 640);
        return;
    }
    const QRect avail = screen->availableGeometry();
    // The frame is not known before the first show: the asking form's, which
    // the same window manager drew, and room for a resize handle below.
    QMargins frame;
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        frame = windowHandle()->frameMargins();
    else if (form && form->windowHandle())
        frame = form->windowHandle()->frameMargins() + QMargins(0, 0, 0, form->windowHandle()->frameMargins().isNull() ? 0 : 8);
    constexpr int kMargin = 8, kReadable = 520, kNarrowest = 360;
    // Where the drill form's choice buttons start, from the left of its client area.
    constexpr int kAnswersLeft = 4800 / 15;
    const QSize design(820, 640);
    const QRect asker = form ? form->frameGeometry()
                             : QRect(avail.center() - QPoint(320, 240), QSize(640, 480));
    const int right = avail.right() - asker.right() - 2 * kMargin;
    const int left = asker.left() - avail.left() - 2 * kMargin;
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const int height = std::min(design.height() + frameSize.height(), avail.height() - 2 * kMargin);
    const int top = avail.top() + (avail.height() - height) / 2;
    QRect outer;
    if (std::max(right, left) >= kReadable) {
        const bool toRight = right >= kReadable;
        const int width = std::min(design.width() + frameSize.width(), toRight ? right : left);
        outer = toRight ? QRect(asker.right() + 1 + kMargin, top, width, height)
                        : QRect(asker.left() - kMargin - width, top, width, height);
    } else if (form && form->isRightToLeft()) {
        // Mirrored, the sum is on the right of the answers.
        const int answers = form->mapToGlobal(QPoint(form->width() - kAnswersLeft, 0)).x() + kMargin;
        const int width = std::clamp(avail.right() - answers - kMargin, kNarrowest, design.width() + frameSize.width());
        const int shown = std::min(width, avail.width() - 2 * kMargin);
        outer = QRect(avail.right() + 1 - kMargin - shown, top, shown, height);
    } else {
        const int answers = form ? form->mapToGlobal(QPoint(kAnswersLeft, 0)).x() - kMargin : asker.center().x();
        const int width = std::clamp(answers - avail.left() - kMargin, kNarrowest, design.width() + frameSize.width());
        outer = QRect(avail.left() + kMargin, top, std::min(width, avail.width() - 2 * kMargin), height);
    }
    // The window itself, inside its frame: placed so whether or not the frame
    // is known yet.
    setGeometry(outer.marginsRemoved(frame));
}

// A Wayland client can neither place its windows nor learn where they are,
// and the compositors place a new window where they please: weston's
// desktop-shell anywhere on the screen (over the answers as likely as not),
// its kiosk-shell over the whole screen. So a form that names a part of it
// the help may cover (the drill form: its sum, left of the answers) gets the
// help inside it, there; elsewhere the help is a window of its own, sized
// to fit the screen whatever the compositor does with it.
void HelpWindow::placeOnWayland(QWidget* form, const QScreen* screen)
{
    QWidget* client = form ? form->findChild<QWidget*>(QStringLiteral("client"), Qt::FindDirectChildrenOnly) : nullptr;
    const QRect room = client ? client->property(kHelpRoomProperty).toRect() : QRect();
    if (client && room.isValid()) {
        setEmbedded(client, room);
        return;
    }
    setEmbedded(nullptr, {});
    // Room for a panel along an edge (desktop-shell's is 32 px) and for the
    // title bar and borders Qt draws on the window itself.
    constexpr int kPanel = 40, kDecorationWidth = 16, kDecorationHeight = 40;
    const QSize design(820, 640);
    const QSize avail = screen ? screen->availableGeometry().size() : design;
    resize(design.boundedTo(avail - QSize(kDecorationWidth, kPanel + kDecorationHeight)));
}

} // namespace zefro
