#pragma once

namespace zefro::forms {

// The application's style with one change: the menu bar's overflow button
// gets an arrow drawn here, as the style's own icon brings up the icon theme
// and every image format plugin (some 3 ms of the start-up) for a button
// the fixed windows never show. Called once at start-up.
void installStyle();

} // namespace zefro::forms
