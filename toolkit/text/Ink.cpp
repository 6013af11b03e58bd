#include "toolkit/text/Ink.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tk::text {
namespace {

// Rounds a·b/255 exactly as the glyph compositing does.
std::uint32_t Mul8(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 0x80;
    return ((t >> 8) + t) >> 8;
}

// Source over destination, premultiplied, on all four bytes, with the same rounding and the
// same saturation as the compositing of glyphs onto the buffer.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t rest = 255 - (src >> 24);
    if (rest == 0) return src;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sum = ((src >> shift) & 0xFF) + Mul8((dst >> shift) & 0xFF, rest);
        out |= (sum > 255 ? 255 : sum) << shift;
    }
    return out;
}

// Four pixels at a time, the same sum as Over: every x86-64 processor has these instructions,
// and the browser build compiles them to WebAssembly's SIMD. Elsewhere one pixel at a time.
void OverRow(const std::uint32_t* src, std::uint32_t* dst, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(0xFF);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i spread = _mm_set1_epi16(0x101);
    const auto times = [&](__m128i d, __m128i s) {
        __m128i rest = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
        rest = _mm_sub_epi16(full, _mm_shufflehi_epi16(rest, _MM_SHUFFLE(3, 3, 3, 3)));
        return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(d, rest), half), spread);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i low = times(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
        const __m128i high = times(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(s, _mm_packus_epi16(low, high)));
    }
#endif
    for (; i < count; ++i)
        if (src[i] != 0) dst[i] = Over(src[i], dst[i]);
}

// Clear pixels shorter than this between two touched ones stay inside one span: a span costs
// more to start than a few clear pixels cost to pass.
constexpr int kJoinGap = 8;

}  // namespace

Ink::Ink(TColor color, int left, int top, const PixelImage& drawn) : color_(color) {
    for (int y = 0; y < drawn.height; ++y) {
        const std::uint32_t* row = drawn.pixels.data() + std::size_t(y) * std::size_t(drawn.width);
        int x = 0;
        while (x < drawn.width) {
            while (x < drawn.width && row[x] == 0) ++x;
            if (x == drawn.width) break;
            int end = x + 1;
            for (int gap = 0, i = end; i < drawn.width && gap < kJoinGap; ++i) {
                if (row[i] == 0) {
                    ++gap;
                } else {
                    gap = 0;
                    end = i + 1;
                }
            }
            spans_.push_back({left + x, top + y, end - x, pixels_.size()});
            bounds_ = Union(bounds_, {left + x, top + y, left + end, top + y + 1});
            pixels_.insert(pixels_.end(), row + x, row + end);
            x = end;
        }
    }
}

TRect Ink::PutOver(PixelImage& target, const TRect& clip, int x, int baseline) const {
    const TRect area = Intersect(clip, {0, 0, target.width, target.height});
    for (const Span& s : spans_) {
        const int y = baseline + s.y;
        if (y < area.Top || y >= area.Bottom) continue;
        const int from = std::max(x + s.x, area.Left);
        const int to = std::min(x + s.x + s.length, area.Right);
        if (from >= to) continue;
        OverRow(pixels_.data() + s.first + std::size_t(from - (x + s.x)),
                target.pixels.data() + std::size_t(y) * std::size_t(target.width) + from, to - from);
    }
    return Intersect(area, {x + bounds_.Left, baseline + bounds_.Top, x + bounds_.Right, baseline + bounds_.Bottom});
}

std::uint32_t Covered(TColor color, std::uint32_t coverage) {
    return coverage << 24 | Mul8((color >> 16) & 0xFF, coverage) << 16 | Mul8((color >> 8) & 0xFF, coverage) << 8 |
           Mul8(color & 0xFF, coverage);
}

bool HasClearBorder(const PixelImage& drawn) {
    if (drawn.width == 0 || drawn.height == 0) return true;
    const auto at = [&drawn](int x, int y) {
        return drawn.pixels[std::size_t(y) * std::size_t(drawn.width) + std::size_t(x)];
    };
    for (int x = 0; x < drawn.width; ++x)
        if (at(x, 0) || at(x, drawn.height - 1)) return false;
    for (int y = 0; y < drawn.height; ++y)
        if (at(0, y) || at(drawn.width - 1, y)) return false;
    return true;
}

}  // namespace tk::text
