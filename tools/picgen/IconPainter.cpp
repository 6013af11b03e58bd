#include "tools/picgen/IconPainter.h"

#include <cmath>
#include <limits>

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

void Fill(const Raster& r, Colour c) { r.SetSource(kPalette[c]); cairo_fill(r.Cr()); }
void Stroke(const Raster& r, Colour c) { r.SetSource(kPalette[c]); cairo_stroke(r.Cr()); }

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

}  // namespace

const std::array<Rgb, 16>& IconPainter::Palette() { return kPalette; }

std::vector<std::uint8_t> IconPainter::Paint() const {
    Raster icon(kSize, kSize, kPalette[kBackground]);
    cairo_t* cr = icon.Cr();
    // Without antialiasing every pixel keeps one of the palette's colours.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1);

    cairo_arc(cr, 19, 16, 12.5, 0, 2 * kPi);
    Fill(icon, kDarkTeal);
    cairo_arc(cr, 19, 16, 11.5, 0, 2 * kPi);
    Fill(icon, kTeal);
    cairo_arc(cr, 16.5, 11.5, 4.5, 0, 2 * kPi);
    Fill(icon, kLightTeal);

    // The flash runs from the upper right to the lower left across the disc.
    const double flash[][2] = {{27, 2}, {17, 15}, {23, 15}, {10, 30}, {15, 18}, {9, 18}, {17, 2}};
    cairo_move_to(cr, flash[0][0], flash[0][1]);
    for (const auto& p : flash) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    icon.SetSource(kPalette[kYellow]);
    cairo_fill_preserve(cr);
    Stroke(icon, kDarkYellow);

    // The column stands in front, with a capital and a base and fluted stripes down its shaft.
    icon.FillRect(1, 2, 11, 4, kPalette[kSilver]);
    icon.FillRect(1, 2, 11, 2, kPalette[kStripeLight]);
    icon.FillRect(1, 27, 11, 29, kPalette[kSilver]);
    icon.FillRect(1, 29, 11, 29, kPalette[kGrey]);
    for (int x = 2; x <= 10; ++x) {
        const Colour stripe = x % 2 == 0 ? kNavy : kPaleBlue;
        icon.FillRect(x, 5, x, 26, kPalette[stripe]);
    }
    icon.FillRect(1, 1, 11, 1, kPalette[kDarkGrey]);
    icon.FillRect(1, 30, 11, 30, kPalette[kDarkGrey]);

    std::vector<std::uint8_t> indices(static_cast<std::size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) indices[static_cast<std::size_t>(y) * kSize + x] = Nearest(icon.Pixel(x, y));
    return indices;
}

}  // namespace picgen
