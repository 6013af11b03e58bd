#include "toolkit/PixelOps.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tk {
namespace {

// Whether two rows of count pixels are the same. A drag move compares the whole board, 860 KB,
// and the browser build's C library compares memory a byte at a time: sixty-four bytes a step
// where the processor (or WebAssembly's SIMD, which the SSE2 intrinsics compile to) compares
// sixteen at once.
bool SameRow(const std::uint32_t* a, const std::uint32_t* b, int count) {
    int i = 0;
#if defined(__SSE2__)
    const auto load = [](const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    for (; i + 16 <= count; i += 16) {
        const __m128i same = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi32(load(a + i), load(b + i)), _mm_cmpeq_epi32(load(a + i + 4), load(b + i + 4))),
            _mm_and_si128(_mm_cmpeq_epi32(load(a + i + 8), load(b + i + 8)),
                          _mm_cmpeq_epi32(load(a + i + 12), load(b + i + 12))));
        if (_mm_movemask_epi8(same) != 0xFFFF) return false;
    }
#endif
    return std::memcmp(a + i, b + i, std::size_t(count - i) * 4) == 0;
}

}  // namespace

void CopyPixels(std::uint32_t* to, const std::uint32_t* from, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#endif
    for (; i < count; ++i) to[i] = from[i];
}

TRect CopyDifferingPixels(std::uint32_t* to, const std::uint32_t* from, int count, int x, int y) {
    if (count <= 0 || SameRow(to, from, count)) return {};
    int left = 0, right = count;
    while (to[left] == from[left]) ++left;
    while (to[right - 1] == from[right - 1]) --right;
    CopyPixels(to + left, from + left, right - left);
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
