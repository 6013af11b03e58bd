#include "tools/picgen/IconPainter.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace picgen {

namespace {

enum Colour : std::uint8_t {
    kBackground, kBlack, kTeal, kDarkTeal, kLightTeal, kYellow, kDarkYellow, kNavy,
    kSilver, kGrey, kStripeLight, kBlue, kPaleBlue, kOrange, kDarkGrey, kCream,
};

const std::array<Rgb, 16> kPalette = {
    MakeRgb(255, 255, 255), MakeRgb(0, 0, 0),       MakeRgb(0, 128, 128),   MakeRgb(0, 80, 84),
    MakeRgb(80, 196, 196),  MakeRgb(255, 240, 0),   MakeRgb(176, 140, 0),   MakeRgb(0, 0, 128),
    MakeRgb(192, 192, 192), MakeRgb(128, 128, 128), MakeRgb(232, 232, 240), MakeRgb(0, 72, 200),
    MakeRgb(150, 180, 255), MakeRgb(255, 160, 0),   MakeRgb(64, 64, 64),    MakeRgb(255, 250, 200),
};

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, Red(kPalette[c]) / 255.0, Green(kPalette[c]) / 255.0, Blue(kPalette[c]) / 255.0);
}
void Fill(cairo_t* cr, Colour c) { SetColour(cr, c); cairo_fill(cr); }
void Stroke(cairo_t* cr, Colour c) { SetColour(cr, c); cairo_stroke(cr); }

// Fills the columns x0..x1 and rows y0..y1 of the design square, both ends included.
void Block(cairo_t* cr, int x0, int y0, int x1, int y1, Colour c) {
    cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    Fill(cr, c);
}

void AddStop(cairo_pattern_t* pattern, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgb(pattern, offset, Red(kPalette[c]) / 255.0, Green(kPalette[c]) / 255.0,
                                     Blue(kPalette[c]) / 255.0);
}

// Draws the art on the 32-unit design square of `cr`. The 16-colour icon keeps to flat palette
// colours; the smooth drawing for the larger icons shades the disc where the small one only
// has a highlight.
void DrawArt(cairo_t* cr, bool smooth) {
    cairo_set_line_width(cr, 1);
    // Mitred, the flash's sharp lower tip would reach out under the column.
    if (smooth) cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    cairo_arc(cr, 19, 16, 12.5, 0, 2 * kPi);
    Fill(cr, kDarkTeal);
    cairo_arc(cr, 19, 16, 11.5, 0, 2 * kPi);
    if (smooth) {
        // Lit from the upper left, from where the small icon's highlight sits.
        cairo_pattern_t* light = cairo_pattern_create_radial(16.5, 11.5, 0, 16.5, 11.5, 17);
        AddStop(light, 0, kLightTeal);
        AddStop(light, 0.3, kLightTeal);
        AddStop(light, 0.55, kTeal);
        AddStop(light, 1, kDarkTeal);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
    } else {
        Fill(cr, kTeal);
        cairo_arc(cr, 16.5, 11.5, 4.5, 0, 2 * kPi);
        Fill(cr, kLightTeal);
    }

    // The flash runs from the upper right to the lower left across the disc.
    const double flash[][2] = {{27, 2}, {17, 15}, {23, 15}, {10, 30}, {15, 18}, {9, 18}, {17, 2}};
    cairo_move_to(cr, flash[0][0], flash[0][1]);
    for (const auto& p : flash) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    SetColour(cr, kYellow);
    cairo_fill_preserve(cr);
    Stroke(cr, kDarkYellow);

    // The column stands in front, with a capital and a base and fluted stripes down its shaft.
    Block(cr, 1, 2, 11, 4, kSilver);
    Block(cr, 1, 2, 11, 2, kStripeLight);
    Block(cr, 1, 27, 11, 29, kSilver);
    Block(cr, 1, 29, 11, 29, kGrey);
    for (int x = 2; x <= 10; ++x) Block(cr, x, 5, x, 26, x % 2 == 0 ? kNavy : kPaleBlue);
    Block(cr, 1, 1, 11, 1, kDarkGrey);
    Block(cr, 1, 30, 11, 30, kDarkGrey);
}

std::uint8_t Nearest(Rgb colour) {
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < 16; ++i) {
        const long dr = Red(colour) - Red(kPalette[i]);
        const long dg = Green(colour) - Green(kPalette[i]);
        const long db = Blue(colour) - Blue(kPalette[i]);
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

}  // namespace

const std::array<Rgb, 16>& IconPainter::Palette() { return kPalette; }

std::vector<std::uint8_t> IconPainter::Paint() const {
    Raster icon(kSize, kSize, kPalette[kBackground]);
    // Without antialiasing every pixel keeps one of the palette's colours.
    cairo_set_antialias(icon.Cr(), CAIRO_ANTIALIAS_NONE);
    DrawArt(icon.Cr(), false);

    std::vector<std::uint8_t> indices(static_cast<std::size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) indices[static_cast<std::size_t>(y) * kSize + x] = Nearest(icon.Pixel(x, y));
    return indices;
}

Bytes IconPainter::PaintPng(int size) const {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), &cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create an icon");
    if (size == kSize) {
        // The desktop shows the very icon the window carries, its background left out.
        const std::vector<std::uint8_t> indices = Paint();
        auto* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < kSize; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < kSize; ++x) {
                const std::uint8_t index = indices[static_cast<std::size_t>(y) * kSize + x];
                row[x] = index == kBackground ? 0 : 0xFF000000u | kPalette[index];
            }
        }
        cairo_surface_mark_dirty(surface.get());
    } else {
        cairo_t* cr = cairo_create(surface.get());
        cairo_scale(cr, size / double(kSize), size / double(kSize));
        DrawArt(cr, true);
        cairo_destroy(cr);
    }
    return EncodePng(surface.get());
}

}  // namespace picgen
