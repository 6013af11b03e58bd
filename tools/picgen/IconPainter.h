#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/picgen/Raster.h"

namespace picgen {

// Draws the program's 32 by 32 icon in 16 colours: a teal disc crossed by a yellow lightning
// flash, behind a striped column.
class IconPainter {
public:
    static constexpr int kSize = 32;

    // Entry 0 is the background and the only white, so a caller may treat it as transparent.
    static const std::array<Rgb, 16>& Palette();

    // One palette index per pixel, top row first.
    std::vector<std::uint8_t> Paint() const;
};

}  // namespace picgen
