#pragma once

#include "tools/picgen/Raster.h"
#include "tools/picgen/TextPainter.h"

namespace picgen {

// Draws the full-window pictures read from the data folder: the title screen, the lesson
// background and the tip strip's background.
class ScreenPainter {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 482;
    static constexpr int kTipWidth = 254;
    static constexpr int kTipHeight = 34;

    explicit ScreenPainter(const TextPainter& text) : text_(text) {}

    void PaintTitle(Raster& screen) const;
    void PaintLessonBackground(Raster& screen) const;
    void PaintTipStrip(Raster& strip) const;

private:
    // Draws text with a soft dark shadow, centred across the picture.
    void DrawCentred(const Raster& screen, const FontSpec& font, const char* text, int baseline, Rgb colour) const;

    const TextPainter& text_;
};

}  // namespace picgen
