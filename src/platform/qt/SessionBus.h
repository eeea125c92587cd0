#pragma once

namespace zefro {

// Outside a desktop session (ssh -X, a kiosk, a bare X session) there is no
// session bus, and D-Bus would start one for the program the first time Qt's
// accessibility looks for a screen reader, leaving ~/.dbus behind. Where the
// desktop offers no bus, the program goes without one: accessibility then
// stays off. Called before the application object is made.
void goWithoutStartedSessionBus();

} // namespace zefro
