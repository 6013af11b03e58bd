/*
 * Marks each pixel whose low 24 bits are all white in the mask, reading art before moving it.
 */
#include "app/WindowIcon.h"

#include <utility>

tk::TIcon WindowIcon(tk::PixelImage art) {
    tk::TIcon icon;
    icon.mask.reserve(art.pixels.size());
    for (const std::uint32_t pixel : art.pixels) icon.mask.push_back((pixel & 0xFFFFFF) == 0xFFFFFF);
    icon.colors = std::move(art);
    return icon;
}
