#pragma once

#include <cstdint>
#include <vector>

namespace tk {

// Decoded pixels, top row first, one 32-bit word per pixel holding 0x00RRGGBB. This is the
// layout of a Cairo RGB24 surface and of an X11 window surface, so it is drawn without conversion.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace tk
