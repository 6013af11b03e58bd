#pragma once

#include <string>

#include "app/MainFormGeometry.h"
#include "toolkit/Types.h"

// The caption that shows the mode 讲解 is on, on the title screen and the lesson's alike: in the
// title band, right-aligned under the plate of the help and quit buttons, on the row of the band's
// second line, in that line's light colour and the board's Chinese face at its size.
inline const std::string kModeCaption = "讲解模式";
// The caption's text cell has its top and right edges on these; the rectangle holds all of it.
constexpr ControlBounds kModeCaptionBounds{542, 67, 80, 23};
constexpr tk::TRect kModeCaptionRect{kModeCaptionBounds.Left, kModeCaptionBounds.Top, kModeCaptionBounds.Right(),
                                     kModeCaptionBounds.Bottom()};
constexpr int kModeCaptionSize = 12;
constexpr tk::TColor kModeCaptionColour = tk::RGB(214, 240, 244);
