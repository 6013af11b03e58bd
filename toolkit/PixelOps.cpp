#include "toolkit/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace tk {

void BlitScaled(PixelImage& target, const TRect& clip, const PixelImage& src, const TRect& dest) {
    if (src.width <= 0 || src.height <= 0 || dest.Empty()) return;
    const TRect area = Intersect(Intersect(clip, dest), TRect{0, 0, target.width, target.height});
    if (area.Empty()) return;
    const bool unscaled = dest.Width() == src.width && dest.Height() == src.height;
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::uint32_t* out = target.pixels.data() + std::size_t(y) * target.width;
        if (unscaled) {
            const std::uint32_t* in = src.pixels.data() + std::size_t(y - dest.Top) * src.width;
            std::memcpy(out + area.Left, in + (area.Left - dest.Left), std::size_t(area.Width()) * 4);
            continue;
        }
        const long long sy = (long long)(y - dest.Top) * src.height / dest.Height();
        const std::uint32_t* in = src.pixels.data() + std::size_t(sy) * src.width;
        for (int x = area.Left; x < area.Right; ++x) {
            const long long sx = (long long)(x - dest.Left) * src.width / dest.Width();
            out[x] = in[sx];
        }
    }
}

void FillPixels(PixelImage& target, const TRect& rect, TColor color) {
    const TRect area = Intersect(rect, TRect{0, 0, target.width, target.height});
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::uint32_t* row = target.pixels.data() + std::size_t(y) * target.width;
        std::fill(row + area.Left, row + area.Right, color);
    }
}

}  // namespace tk
