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

    // The corners, outside the pill, take the colour of the band below the board, or `corner`
    // for a button that stands on another colour.
    void PaintPill(Raster& button, const char* caption, Look look) const;
    void PaintPill(Raster& button, const char* caption, Look look, Rgb corner) const;
    // Grey buttons have no disabled look. Every pixel comes out grey (red = green = blue).
    void PaintGrey(Raster& button, Sign sign, Look look) const;

private:
    void DrawSign(Raster& button, Sign sign, Look look) const;

    const TextPainter& text_;
};

}  // namespace picgen
