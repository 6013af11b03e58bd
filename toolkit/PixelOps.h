#pragma once

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk {

// Copies src scaled into dest (target pixels), nearest neighbour, only inside clip.
void BlitScaled(PixelImage& target, const TRect& clip, const PixelImage& src, const TRect& dest);

void FillPixels(PixelImage& target, const TRect& rect, TColor color);

}  // namespace tk
