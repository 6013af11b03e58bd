#pragma once

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk {

// Copies src scaled into dest (target pixels), nearest neighbour, only inside clip. Returns
// the target pixels that may have changed: unscaled, exactly those that differed.
TRect BlitScaled(PixelImage& target, const TRect& clip, const PixelImage& src, const TRect& dest);

// Copies count pixels of one row from from over to, where to[0] lies at (x, y), only where
// they differ; returns the part of the row that differed, or an empty rectangle.
TRect CopyDifferingPixels(std::uint32_t* to, const std::uint32_t* from, int count, int x, int y);

// Copies count pixels of one row. The browser build's C library hands every copy of 512
// bytes or more to the page's script, which costs more than the copy itself for a row.
void CopyPixels(std::uint32_t* to, const std::uint32_t* from, int count);

void FillPixels(PixelImage& target, const TRect& rect, TColor color);

}  // namespace tk
