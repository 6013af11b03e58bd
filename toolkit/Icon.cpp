/*
 * Turns the icon into ARGB words for the window.
 */
#include "toolkit/Icon.h"

namespace tk {

std::vector<std::uint32_t> TIcon::Argb() const {
    std::vector<std::uint32_t> argb(colors.pixels.size());
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const bool seeThrough = i < mask.size() && mask[i];
        // A colour 0x123456 becomes 0xFF123456, with any top byte dropped; a masked pixel becomes
        // 0, fully see-through.
        argb[i] = seeThrough ? 0u : (0xFF000000u | (colors.pixels[i] & 0xFFFFFF));
    }
    return argb;
}

}  // namespace tk
