#include "toolkit/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace tk {

TRect CopyDifferingPixels(std::uint32_t* to, const std::uint32_t* from, int count, int x, int y) {
    if (count <= 0 || std::memcmp(to, from, std::size_t(count) * 4) == 0) return {};
    int left = 0, right = count;
    while (to[left] == from[left]) ++left;
    while (to[right - 1] == from[right - 1]) --right;
    std::memcpy(to + left, from + left, std::size_t(right - left) * 4);
    return {x + left, y, x + right, y + 1};
}

// A drag redraws the whole board picture, yet only the pixels around the moving word differ
// from the last frame: comparing costs less than writing, and what goes to the screen shrinks
// to what differs.
TRect BlitScaled(PixelImage& target, const TRect& clip, const PixelImage& src, const TRect& dest) {
    if (src.width <= 0 || src.height <= 0 || dest.Empty()) return {};
    const TRect area = Intersect(Intersect(clip, dest), TRect{0, 0, target.width, target.height});
    if (area.Empty()) return {};
    if (dest.Width() == src.width && dest.Height() == src.height) {
        TRect changed{};
        for (int y = area.Top; y < area.Bottom; ++y) {
            std::uint32_t* out = target.pixels.data() + std::size_t(y) * target.width + area.Left;
            const std::uint32_t* in = src.pixels.data() + std::size_t(y - dest.Top) * src.width + (area.Left - dest.Left);
            changed = Union(changed, CopyDifferingPixels(out, in, area.Width(), area.Left, y));
        }
        return changed;
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::uint32_t* out = target.pixels.data() + std::size_t(y) * target.width;
        const long long sy = (long long)(y - dest.Top) * src.height / dest.Height();
        const std::uint32_t* in = src.pixels.data() + std::size_t(sy) * src.width;
        for (int x = area.Left; x < area.Right; ++x) {
            const long long sx = (long long)(x - dest.Left) * src.width / dest.Width();
            out[x] = in[sx];
        }
    }
    return area;
}

void FillPixels(PixelImage& target, const TRect& rect, TColor color) {
    const TRect area = Intersect(rect, TRect{0, 0, target.width, target.height});
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::uint32_t* row = target.pixels.data() + std::size_t(y) * target.width;
        std::fill(row + area.Left, row + area.Right, color);
    }
}

}  // namespace tk
