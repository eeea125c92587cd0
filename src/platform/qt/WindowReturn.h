#pragma once

class QWidget;

namespace zefro {

// For a window that must stay in sight (the fixed forms, the backdrop): a
// window manager that draws a minimise button anyway (ignoring the hints;
// Qt's own title bars on Wayland too) would leave the pupil with the blank
// backdrop. Such a window comes straight back, raised and with the focus
// when TAKEFOCUS. Not for a modal dialog: on Wayland, where the window is
// mapped anew, that would cancel it. Once per window; after WINDOW has its
// native window.
void ComeBackFromMinimize(QWidget& window, bool takeFocus);

} // namespace zefro

namespace zefro {

// Puts WINDOW in front with the keyboard. Where a client can only ask for
// that by mapping its window anew (Wayland without an activation protocol
// the compositor honours, such as weston's kiosk-shell, which shows one
// window at a time) it is mapped anew, unless a modal prompt is open, which
// that would cancel, or the window has the keys already.
void BringToFront(QWidget& window);

// Set on a window while BringToFront hides it to map it anew.
inline constexpr const char* kMappedAnew = "mappedAnew";

} // namespace zefro
