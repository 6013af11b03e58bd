#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk::text {

// A text as it was once drawn in one colour: the premultiplied ARGB pixels its glyphs touched.
// Putting them over a target is the very sum that compositing the glyphs makes, pixel for
// pixel, so a text is laid out and rasterised once and afterwards only copied.
class Ink {
public:
    Ink() = default;
    // Keeps the touched pixels of drawn (premultiplied ARGB, clear around the glyphs) whose
    // top-left corner lies at (left, top) from the pen position on the baseline.
    Ink(TColor color, int left, int top, const PixelImage& drawn);

    TColor Color() const { return color_; }

    // Puts the ink over target with the pen on the baseline at (x, baseline); only pixels
    // inside clip change. Returns the target pixels that may have changed.
    TRect PutOver(PixelImage& target, const TRect& clip, int x, int baseline) const;

private:
    // A stretch of one row from the first touched pixel to the last, short gaps included.
    struct Span {
        int x = 0;
        int y = 0;
        int length = 0;
        std::size_t first = 0;  // index of its first pixel in pixels_
    };

    TColor color_ = 0;
    // Around every span, from the pen position.
    TRect bounds_{};
    std::vector<Span> spans_;
    std::vector<std::uint32_t> pixels_;
};

// True when the outermost ring of drawn is clear, so nothing drawn was cut off.
bool HasClearBorder(const PixelImage& drawn);

// The premultiplied pixel that a glyph covering coverage/255 of it leaves in color on clear
// pixels, rounded as the glyph compositing rounds.
std::uint32_t Covered(TColor color, std::uint32_t coverage);

}  // namespace tk::text
