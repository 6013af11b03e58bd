#pragma once

#include <cstdint>
#include <cstdlib>

#include "toolkit/codecs/PixelImage.h"

namespace tavo::fuzz {

// What every decoded picture promises its users: positive dimensions, one 0x00RRGGBB value
// for each pixel. Reading every pixel also lets the sanitizers see uninitialised or stray memory.
inline void CheckImage(const tk::PixelImage& image) {
    if (image.width <= 0 || image.height <= 0) std::abort();
    if (image.pixels.size() != static_cast<std::size_t>(image.width) *
                                   static_cast<std::size_t>(image.height)) {
        std::abort();
    }
    std::uint32_t high = 0;
    for (std::uint32_t pixel : image.pixels) high |= pixel & 0xFF000000u;
    if (high != 0) std::abort();
}

}  // namespace tavo::fuzz
