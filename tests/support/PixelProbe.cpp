/*
 * Reads pixels of a PixelImage and sorts them into dark ink or strong red, so tests can find and
 * count drawn marks; SavePng writes an image out for a person to inspect.
 */
#include "tests/support/PixelProbe.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>

namespace probe {

tk::TColor At(const tk::PixelImage& img, int x, int y) {
    // A point outside the image gives 0xFFFFFFFF, which is above any masked colour, so IsInk and
    // IsRed both reject it. A point inside is masked to its low 24 bits.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0xFFFFFFFF;
    return img.pixels[std::size_t(y) * img.width + x] & 0xFFFFFF;
}

bool IsInk(tk::TColor c, int maxChannel) {
    if (c > 0xFFFFFF) return false;
    return int((c >> 16) & 0xFF) <= maxChannel && int((c >> 8) & 0xFF) <= maxChannel && int(c & 0xFF) <= maxChannel;
}

bool IsRed(tk::TColor c) {
    if (c > 0xFFFFFF) return false;
    return ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90;
}

void SavePng(const tk::PixelImage& img, const std::string& name) {
    const char* build = std::getenv("TAVO_BUILD_DIR");
    const std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "test-pictures";
    std::filesystem::create_directories(dir);
    // The cairo surface wraps the image's own pixels without copying, four bytes a pixel, so the
    // image must outlive the surface.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(img.pixels.data())), CAIRO_FORMAT_RGB24, img.width,
        img.height, img.width * 4);
    cairo_surface_write_to_png(s, (dir / (name + ".png")).c_str());
    cairo_surface_destroy(s);
}

}  // namespace probe
