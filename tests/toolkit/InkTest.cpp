#include <gtest/gtest.h>

#include <cairo.h>

#include <random>
#include <string>
#include <vector>

#include "toolkit/text/Ink.h"

using namespace tk;

namespace {

struct Case {
    const char* name;
    TColor color;
    double size;
    // Glyphs pulled together until their boxes overlap, which cairo composites through a
    // mask of its own rather than glyph by glyph.
    bool overlapping;
    TRect clip;
};

// Draws glyphs of text with the pen on the baseline at (x, y) straight onto a cairo surface.
void ShowGlyphs(cairo_surface_t* surface, const Case& c, double x, double y, const TRect& clip) {
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, clip.Left, clip.Top, clip.Width(), clip.Height());
    cairo_clip(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, c.size);
    cairo_set_source_rgb(cr, ((c.color >> 16) & 0xFF) / 255.0, ((c.color >> 8) & 0xFF) / 255.0,
                         (c.color & 0xFF) / 255.0);
    const std::string text = "x=y, x²=y² Wg";
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), x, y, text.data(), int(text.size()), &glyphs, &count,
                                     nullptr, nullptr, nullptr);
    if (c.overlapping)
        for (int i = 0; i < count; ++i) glyphs[i].x -= i * c.size * 0.3;
    cairo_show_glyphs(cr, glyphs, count);
    cairo_glyph_free(glyphs);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

cairo_surface_t* SurfaceOn(PixelImage& image, cairo_format_t format) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), format,
                                               image.width, image.height, image.width * 4);
}

// Text kept as ink and put over a busy background must give the very pixels that drawing its
// glyphs onto that background gives: in every colour, clipped or not, glyphs overlapping or not.
TEST(Ink, PuttingKeptInkEqualsDrawingTheGlyphs) {
    const Case cases[] = {
        {"black", clBlack, 15, false, {0, 0, 240, 60}},
        {"red, large", clRed, 22, false, {0, 0, 240, 60}},
        {"mid grey, overlapping glyphs", RGB(128, 100, 30), 18, true, {0, 0, 240, 60}},
        {"clipped through the glyphs", RGB(0, 0, 200), 20, false, {37, 21, 151, 44}},
        {"white on the noise", clWhite, 13, false, {0, 0, 240, 60}},
    };
    std::mt19937 rng(11);
    PixelImage background{240, 60, std::vector<std::uint32_t>(240 * 60)};
    for (std::uint32_t& p : background.pixels) p = rng() & 0xFFFFFF;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage direct = background;
        cairo_surface_t* onto = SurfaceOn(direct, CAIRO_FORMAT_RGB24);
        ShowGlyphs(onto, c, 20, 40, c.clip);
        cairo_surface_destroy(onto);

        // The ink is drawn elsewhere on clear pixels, at another whole-pixel offset.
        PixelImage drawn{300, 100, std::vector<std::uint32_t>(300 * 100, 0)};
        cairo_surface_t* clear = SurfaceOn(drawn, CAIRO_FORMAT_ARGB32);
        ShowGlyphs(clear, c, 50, 70, {0, 0, 300, 100});
        cairo_surface_destroy(clear);
        ASSERT_TRUE(text::HasClearBorder(drawn));
        const text::Ink ink(c.color, -50, -70, drawn);
        PixelImage kept = background;
        ink.PutOver(kept, c.clip, 20, 40);

        int touched = 0;
        for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
            ASSERT_EQ(kept.pixels[i] & 0xFFFFFF, direct.pixels[i] & 0xFFFFFF) << "pixel " << i;
            touched += kept.pixels[i] != background.pixels[i];
        }
        EXPECT_GT(touched, 100);
    }
}

// Glyphs drawn apart onto clear pixels leave in each pixel what its coverage gives in the colour:
// the baked text keeps the coverage alone and makes every colour from it. Glyphs drawn over
// each other may leave other sums, which the bake then finds and keeps as they are.
TEST(Ink, GlyphsDrawnApartLeaveWhatTheirCoverageGivesInTheColour) {
    for (const TColor color : {clBlack, clRed, RGB(20, 70, 84), RGB(128, 100, 30), clWhite}) {
        PixelImage drawn{300, 100, std::vector<std::uint32_t>(300 * 100, 0)};
        cairo_surface_t* clear = SurfaceOn(drawn, CAIRO_FORMAT_ARGB32);
        ShowGlyphs(clear, {"apart", color, 17, false, {}}, 50, 70, {0, 0, 300, 100});
        cairo_surface_destroy(clear);
        int partly = 0;
        for (const std::uint32_t p : drawn.pixels) {
            ASSERT_EQ(p, text::Covered(color, p >> 24)) << std::hex << color << ": " << p;
            partly += (p >> 24) > 0 && (p >> 24) < 255;
        }
        EXPECT_GT(partly, 100) << "edges are drawn partly covered";
    }
}

TEST(Ink, BorderTellsWhetherAnythingWasCutOff) {
    PixelImage drawn{5, 4, std::vector<std::uint32_t>(20, 0)};
    drawn.pixels[1 * 5 + 2] = 0xFF000000;
    EXPECT_TRUE(text::HasClearBorder(drawn));
    for (const int edge : {0 * 5 + 2, 3 * 5 + 1, 2 * 5 + 0, 1 * 5 + 4}) {
        PixelImage cut = drawn;
        cut.pixels[std::size_t(edge)] = 0x80101010;
        EXPECT_FALSE(text::HasClearBorder(cut)) << "pixel " << edge;
    }
}

}  // namespace
