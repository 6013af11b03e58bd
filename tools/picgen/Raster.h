#pragma once

#include <cairo.h>

#include <cstdint>
#include <numbers>

namespace picgen {

// A 24-bit colour as 0x00RRGGBB, the layout of a Cairo RGB24 pixel.
using Rgb = std::uint32_t;

constexpr double kPi = std::numbers::pi;

constexpr Rgb MakeRgb(int r, int g, int b) {
    return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}
constexpr int Red(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int Green(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Blue(Rgb c) { return static_cast<int>(c & 0xFF); }

// Linear blend of two colours, t = 0 giving a and t = 1 giving b, rounded per channel.
Rgb Mix(Rgb a, Rgb b, double t);

// Adds a closed rounded rectangle from (x0, y0) to (x1, y1) to the current path.
void RoundedRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius);

// An opaque picture being drawn: a Cairo RGB24 surface with its drawing context. Pixel access
// flushes and marks the surface so that Cairo drawing and direct writes can be interleaved.
class Raster {
public:
    Raster(int width, int height, Rgb fill);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_; }

    Rgb Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb colour);
    // Fills the columns x0..x1 and rows y0..y1, both ends included.
    void FillRect(int x0, int y0, int x1, int y1, Rgb colour);
    // Makes the current Cairo source the given colour.
    void SetSource(Rgb colour) const;

private:
    std::uint32_t* Row(int y) const;

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace picgen
