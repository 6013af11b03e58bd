/*
 * Colour mixing, a rounded-rectangle path helper and the Raster's surface handling. Cairo draws
 * through cr_, while Pixel, SetPixel and FillRect reach memory through Row, which flushes pending
 * drawing first; the writers then mark the surface dirty so later Cairo drawing sees their pixels.
 */
#include "tools/picgen/Raster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace picgen {

Rgb Mix(Rgb a, Rgb b, double t) {
    auto channel = [t](int from, int to) {
        // Rounds to nearest: mixing 130 toward 0 at t = 0.25 gives lround(97.5) = 98.
        return static_cast<int>(std::lround(from + (to - from) * t));
    };
    return MakeRgb(channel(Red(a), Red(b)), channel(Green(a), Green(b)), channel(Blue(a), Blue(b)));
}

void RoundedRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
    // A new sub-path keeps a line from joining the previous current point to the first arc.
    cairo_new_sub_path(cr);
    // Corners run clockwise on screen from the top right, each arc a quarter turn.
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

Raster::Raster(int width, int height, Rgb fill)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a drawing surface");
    FillRect(0, 0, width - 1, height - 1, fill);
}

Raster::~Raster() {
    // The context goes before the surface it draws on.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::uint32_t* Raster::Row(int y) const {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

Rgb Raster::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the picture");
    // Drops the top byte, which RGB24 leaves unused.
    return Row(y)[x] & 0xFFFFFFu;
}

void Raster::SetPixel(int x, int y, Rgb colour) {
    // Unlike Pixel, a point outside is ignored rather than an error.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = 0xFF000000u | colour;
    cairo_surface_mark_dirty(surface_);
}

void Raster::FillRect(int x0, int y0, int x1, int y1, Rgb colour) {
    // Clamping lets callers pass rectangles that overhang the picture; x1 < x0 fills nothing.
    for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y) {
        std::uint32_t* row = Row(y);
        for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) row[x] = 0xFF000000u | colour;
    }
    cairo_surface_mark_dirty(surface_);
}

void Raster::SetSource(Rgb colour) const {
    cairo_set_source_rgb(cr_, Red(colour) / 255.0, Green(colour) / 255.0, Blue(colour) / 255.0);
}

}  // namespace picgen
