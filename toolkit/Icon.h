#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/codecs/PixelImage.h"

namespace tk {

// A window icon: its colours and its mask, which marks the pixels that are see-through.
struct TIcon {
    PixelImage colors;
    // One entry per pixel, top row first; true where the icon is see-through. Pixels past its
    // end are opaque.
    std::vector<bool> mask;

    bool Empty() const { return colors.pixels.empty(); }
    // The pixels as 0xAARRGGBB words: opaque colours, and zero where the mask is set.
    std::vector<std::uint32_t> Argb() const;
};

}  // namespace tk
