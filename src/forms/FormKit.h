#pragma once
// The building blocks the windows are made of, for a window that uses the
// whole kit: twip geometry, the designed fonts and colours, the style, the
// focus ring, the form base, the 3-D button and panel, labels, picture boxes
// and lines.
#include "forms/Button3D.h"
#include "forms/Colours.h"
#include "forms/FocusRing.h"
#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/LineControl.h"
#include "forms/Panel3D.h"
#include "forms/PictureBox.h"
#include "forms/Style.h"
#include "forms/Twips.h"
