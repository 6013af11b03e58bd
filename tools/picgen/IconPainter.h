#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/picgen/ImageFiles.h"
#include "tools/picgen/Raster.h"

namespace picgen {

// Draws the program's 32 by 32 icon in 16 colours: a teal disc crossed by a yellow lightning
// flash, behind a striped column. The same art serves the desktop's icons at other sizes.
class IconPainter {
public:
    static constexpr int kSize = 32;

    // Entry 0 is the background and the only white, so a caller may treat it as transparent.
    static const std::array<Rgb, 16>& Palette();

    // One palette index per pixel, top row first.
    std::vector<std::uint8_t> Paint() const;

    // The icon as a PNG of `size` by `size` pixels on a transparent background. At 32 pixels
    // these are exactly the 16-colour icon's pixels; other sizes are drawn anew from the same
    // shapes in full colour with smooth edges.
    Bytes PaintPng(int size) const;
};

}  // namespace picgen
