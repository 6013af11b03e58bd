#pragma once

#include <pango/pangocairo.h>

#include <string>
#include <string_view>

#include "tools/picgen/Raster.h"

namespace picgen {

struct FontSpec {
    std::string family;
    double pixels = 16;
    bool bold = false;
    bool italic = false;
    // Squeezes or stretches the glyphs vertically; used to match a given ink height.
    double yScale = 1.0;
    // Narrows the whole line, glyphs and spacing, for a text that must fit a narrower place.
    double xScale = 1.0;
};

// Where a text's ink lies, in whole pixels relative to its pen origin (the left end of the
// baseline), both ends included. Any pixel that the text touches at all counts as ink.
struct InkBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool Empty() const { return right < left; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// Draws single lines of text with Pango on Cairo. It owns its own font map and fixes the
// rendering options, so the pictures do not depend on the desktop's font settings.
class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws text in the raster's current source colour with its pen origin at (x, baseline).
    void Draw(const Raster& raster, const FontSpec& font, std::string_view text, double x, double baseline) const;
    double Advance(const FontSpec& font, std::string_view text) const;
    // Renders the text as Draw would at an integer origin and reports the touched pixels.
    InkBox Ink(const FontSpec& font, std::string_view text) const;
    // Adjusts the size, then the vertical scale, of `font` until the text's ink is `width` by
    // `height` pixels, or as near as the steps allow; a height of 0 leaves the scale alone.
    FontSpec FitInk(const FontSpec& font, std::string_view text, int width, int height) const;
    // Narrows `font` (its x scale) as little as makes the text's ink at most `width` pixels wide.
    FontSpec NarrowInk(const FontSpec& font, std::string_view text, int width) const;

private:
    PangoLayout* MakeLayout(const FontSpec& font, std::string_view text) const;

    PangoFontMap* fontMap_;
    PangoContext* context_;
    cairo_font_options_t* options_;
};

}  // namespace picgen
