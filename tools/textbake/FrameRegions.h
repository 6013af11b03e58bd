#pragma once

#include <string>
#include <vector>

#include "toolkit/Types.h"
#include "toolkit/codecs/PixelImage.h"

// The window's frame cut into named regions that together hold every pixel once: the board's
// panel of words, the palette's second line, each answer cell's row, and the rest. Two builds'
// frames of one state are compared region by region, so a difference says where it lies.
class FrameRegions {
public:
    FrameRegions();
    // "name=hash" for each region, the rest last, separated by blanks.
    std::string HashesOf(const tk::PixelImage& frame) const;

private:
    struct Region {
        std::string name;
        tk::TRect area;  // window pixels, right and bottom edges excluded
    };
    // The first region holding a pixel owns it; the rest owns what none holds.
    std::vector<Region> regions_;
};
