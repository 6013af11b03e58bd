#include "tools/picgen/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "toolkit/text/CairoSave.h"

namespace picgen {

namespace {

// Pango objects are reference counted; this releases one at the end of a scope.
template <typename T>
struct GObjectRef {
    T* object;
    ~GObjectRef() { g_object_unref(object); }
};

}  // namespace

TextPainter::TextPainter()
    : fontMap_(pango_cairo_font_map_new()), context_(nullptr), options_(cairo_font_options_create()) {
    context_ = pango_font_map_create_context(fontMap_);
    // Grey antialiasing without hinting: the same glyph shapes on every surface and at every
    // vertical scale, which is what measuring the ink before drawing relies on.
    cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options_, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context_, options_);
    pango_cairo_context_set_resolution(context_, 96);
}

TextPainter::~TextPainter() {
    cairo_font_options_destroy(options_);
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

PangoLayout* TextPainter::MakeLayout(const FontSpec& font, std::string_view text) const {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.family.c_str());
    pango_font_description_set_absolute_size(description, font.pixels * PANGO_SCALE);
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

void TextPainter::Draw(const Raster& raster, const FontSpec& font, std::string_view text, double x,
                       double baseline) const {
    cairo_t* cr = raster.Cr();
    {
        const CairoSave saved(cr);
        cairo_translate(cr, x, baseline);
        pango_cairo_update_context(cr, context_);
        GObjectRef<PangoLayout> layout{MakeLayout(font, text)};
        // Pango lays the text out unscaled; the vertical scale is applied afterwards, to the
        // glyph outlines only, so that it leaves the text's width alone. The horizontal one
        // narrows the positions with the glyphs.
        cairo_scale(cr, font.xScale, font.yScale);
        cairo_move_to(cr, 0, 0);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout.object, 0));
    }
    // Measuring is done in plain pixels, whatever the last drawing's transformation was.
    pango_context_set_matrix(context_, nullptr);
}

double TextPainter::Advance(const FontSpec& font, std::string_view text) const {
    GObjectRef<PangoLayout> layout{MakeLayout(font, text)};
    PangoRectangle logical;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout.object, 0), nullptr, &logical);
    return font.xScale * logical.width / PANGO_SCALE;
}

InkBox TextPainter::Ink(const FontSpec& font, std::string_view text) const {
    // Generous margins: glyphs may overhang their advance, italics most of all.
    const int margin = static_cast<int>(std::ceil(font.pixels * 2));
    const int width = static_cast<int>(std::ceil(Advance(font, text))) + 2 * margin;
    const int height = 4 * margin;
    const Rgb white = MakeRgb(255, 255, 255);
    Raster scratch(width, height, white);
    scratch.SetSource(MakeRgb(0, 0, 0));
    Draw(scratch, font, text, margin, 2 * margin);
    InkBox box{width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (scratch.Pixel(x, y) == white) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    if (box.Empty()) return InkBox{};
    if (box.left == 0 || box.top == 0 || box.right == width - 1 || box.bottom == height - 1)
        throw std::runtime_error("text ink reaches the edge of the measuring surface");
    return InkBox{box.left - margin, box.top - 2 * margin, box.right - margin, box.bottom - 2 * margin};
}

FontSpec TextPainter::FitInk(const FontSpec& font, std::string_view text, int width, int height) const {
    // Steps of an eighth of a pixel and of 1/128 in scale; ties keep the value nearest the request.
    FontSpec best = font;
    int bestMiss = Ink(font, text).Width() - width;
    for (int step = -24; step <= 24; ++step) {
        FontSpec trial = font;
        trial.pixels = font.pixels + step / 8.0;
        const int miss = Ink(trial, text).Width() - width;
        if (std::abs(miss) < std::abs(bestMiss) ||
            (std::abs(miss) == std::abs(bestMiss) && std::abs(trial.pixels - font.pixels) < std::abs(best.pixels - font.pixels))) {
            best = trial;
            bestMiss = miss;
        }
    }
    if (height <= 0) return best;
    const FontSpec sized = best;
    bestMiss = Ink(sized, text).Height() - height;
    for (int step = -16; step <= 16; ++step) {
        FontSpec trial = sized;
        trial.yScale = font.yScale + step / 128.0;
        const int miss = Ink(trial, text).Height() - height;
        if (std::abs(miss) < std::abs(bestMiss) ||
            (std::abs(miss) == std::abs(bestMiss) && std::abs(trial.yScale - font.yScale) < std::abs(best.yScale - font.yScale))) {
            best = trial;
            bestMiss = miss;
        }
    }
    return best;
}

FontSpec TextPainter::NarrowInk(const FontSpec& font, std::string_view text, int width) const {
    // Steps of 1/256 in scale, from the font as it is down to a half.
    FontSpec narrowed = font;
    for (int step = 0; step <= 128 && Ink(narrowed, text).Width() > width; ++step)
        narrowed.xScale = font.xScale * (1.0 - step / 256.0);
    if (Ink(narrowed, text).Width() > width) throw std::runtime_error("text too wide to narrow into its place");
    return narrowed;
}

}  // namespace picgen
