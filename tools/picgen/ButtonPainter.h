#pragma once

#include "tools/picgen/Raster.h"
#include "tools/picgen/TextPainter.h"

namespace picgen {

enum class Look { Norm, Over, Down, Disable };
enum class Sign { Question, Eject };

// Draws the looks of the picture buttons: the glassy pale-blue pills with a Chinese caption
// and the small grey buttons with a sign.
class ButtonPainter {
public:
    explicit ButtonPainter(const TextPainter& text) : text_(text) {}

    void PaintPill(Raster& button, const char* caption, Look look) const;
    // Grey buttons have no disabled look. Every pixel comes out grey (red = green = blue).
    void PaintGrey(Raster& button, Sign sign, Look look) const;

private:
    void DrawSign(Raster& button, Sign sign, Look look) const;

    const TextPainter& text_;
};

}  // namespace picgen
