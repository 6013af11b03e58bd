#pragma once

#include "app/MainFormGeometry.h"

#include "tools/picgen/Raster.h"
#include "tools/picgen/TextPainter.h"

namespace picgen {

// Draws the full-window pictures read from the data folder: the title screen, the lesson
// background and the tip strip's background.
class ScreenPainter {
public:
    static constexpr int kWidth = kFormWidth;
    static constexpr int kHeight = kFormHeight;
    static constexpr int kTipWidth = kTipStripBounds.Width;
    static constexpr int kTipHeight = kTipStripBounds.Height;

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
