#pragma once

namespace zefro::forms {

// Draws a ring round the control with the keyboard focus: two pixels of
// black outside two of white, along the control's edge, so that it stands
// out on any colour. Called once at start-up (and by the tests).
void installFocusRing();

} // namespace zefro::forms
