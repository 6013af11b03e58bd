#include "toolkit/codecs/BmpRle.h"

#include <cstddef>

#include "toolkit/codecs/Errors.h"

namespace tk {
namespace {

// How large a picture a run-length stream may describe. A run pair paints at most 255 pixels
// (127.5 per byte) and an absolute run at most two per byte, but the escapes only move the pen:
// one end-of-bitmap leaves any canvas black, so the format itself bounds nothing. We accept
// pictures up to four times the area the stream's bytes could paint (510 pixels per byte), which
// admits encoders that skip background with escapes, and any picture of up to 65536 pixels.
// The output then costs at most about 2 KiB per input byte instead of whatever a header claims.
constexpr std::uint64_t kRlePixelsPerByte = 510;
constexpr std::uint64_t kRleFreePixels = std::uint64_t{1} << 16;

constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// Writes pixels at the pen, bottom row first as the file stores them. Pixels that land outside
// the picture (a run past the row's end, or rows above the top) are dropped, never wrapped.
class RlePen {
public:
    RlePen(const BmpLayout& layout, PixelImage& image) : layout_(layout), image_(image) {}

    void Put(std::uint8_t index) {
        if (x_ < static_cast<std::uint64_t>(image_.width) &&
            y_ < static_cast<std::uint64_t>(image_.height)) {
            const std::uint64_t row = static_cast<std::uint64_t>(image_.height) - 1 - y_;
            image_.pixels[row * static_cast<std::uint64_t>(image_.width) + x_] =
                layout_.palette[index];
        }
        ++x_;
    }
    void NextLine() {
        x_ = 0;
        ++y_;
    }
    // The pen moves at most 255 per escape and escapes are bounded by the stream's length,
    // so these counters cannot overflow.
    void Move(std::uint8_t dx, std::uint8_t dy) {
        x_ += dx;
        y_ += dy;
    }

private:
    const BmpLayout& layout_;
    PixelImage& image_;
    std::uint64_t x_ = 0;
    std::uint64_t y_ = 0;
};

}  // namespace

PixelImage DecodeBmpRle(const BmpLayout& layout, std::span<const std::uint8_t> stream) {
    const std::uint64_t pixelCount =
        static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(layout.height);
    // Divided rather than multiplied so a huge span cannot overflow the bound.
    if (pixelCount > kRleFreePixels &&
        (pixelCount + kRlePixelsPerByte - 1) / kRlePixelsPerByte > stream.size()) {
        throw EInvalidGraphic();
    }
    const bool rle4 = layout.encoding == BmpEncoding::Rle4;

    // Pixels the stream never writes stay black.
    PixelImage image{layout.width, layout.height,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(pixelCount), 0)};
    RlePen pen(layout, image);
    std::size_t at = 0;
    auto remaining = [&] { return stream.size() - at; };

    for (;;) {
        // A stream that stops without end-of-bitmap was cut short; we refuse it rather than
        // show a half-drawn picture.
        if (remaining() < 2) throw EInvalidGraphic();
        const std::uint8_t count = stream[at];
        const std::uint8_t value = stream[at + 1];
        at += 2;

        if (count > 0) {
            // RLE4 runs alternate the byte's high and low nibble.
            for (unsigned i = 0; i < count; ++i) {
                pen.Put(rle4 ? static_cast<std::uint8_t>((i % 2 == 0) ? value >> 4 : value & 0x0F)
                             : value);
            }
            continue;
        }
        if (value == kEndOfLine) {
            pen.NextLine();
        } else if (value == kEndOfBitmap) {
            return image;
        } else if (value == kDelta) {
            if (remaining() < 2) throw EInvalidGraphic();
            pen.Move(stream[at], stream[at + 1]);
            at += 2;
        } else {
            // An absolute run of `value` pixels, stored literally and padded to a 16-bit word.
            const std::size_t bytes = rle4 ? (value + 1u) / 2u : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t{1};
            if (remaining() < padded) throw EInvalidGraphic();
            for (unsigned i = 0; i < value; ++i) {
                const std::uint8_t byte = stream[at + (rle4 ? i / 2 : i)];
                pen.Put(rle4 ? static_cast<std::uint8_t>((i % 2 == 0) ? byte >> 4 : byte & 0x0F)
                             : byte);
            }
            at += padded;
        }
    }
}

}  // namespace tk
