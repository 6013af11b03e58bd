#include "toolkit/codecs/ImageCodecs.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/BmpLayout.h"
#include "toolkit/codecs/BmpRle.h"
#include "toolkit/codecs/ByteReader.h"

// The byte shuffle: on x86 chosen at run time, in the browser build always there, as
// WebAssembly's SIMD (to which the SSSE3 intrinsics compile).
#if defined(__x86_64__) || defined(__i386__) || defined(__SSSE3__)
#include <tmmintrin.h>
#define TK_BMP_SHUFFLE 1
#endif
#if defined(__SSSE3__)
#define TK_SSSE3
#else
#define TK_SSSE3 __attribute__((target("ssse3")))
#endif

namespace tk {
namespace {

// Widens a channel to 8 bits by repeating its bit pattern, so full scale stays full scale
// (5-bit 31 becomes 255, not 248) and zero stays zero.
std::uint32_t Widen(std::uint32_t value, unsigned bits) {
    if (bits >= 8) return value >> (bits - 8);
    std::uint32_t wide = value << (8 - bits);
    for (unsigned filled = bits; filled < 8; filled *= 2) wide |= wide >> filled;
    return wide & 0xFF;
}

std::uint32_t FromMasks(std::uint32_t stored, const BmpLayout& layout) {
    std::uint32_t rgb = 0;
    for (const BmpChannel& channel : layout.channels) {
        rgb = (rgb << 8) | Widen((stored & channel.mask) >> channel.shift, channel.bits);
    }
    return rgb;
}

// Widens the leading pixels of a 24-bit row four at a time, where the processor can shuffle
// bytes: a reloaded board is 215 000 pixels, decoded at every pointer move. Returns how many
// were done; each load reads 16 bytes, so the last pixels are left to the caller.
#ifdef TK_BMP_SHUFFLE
TK_SSSE3 unsigned Widen24Shuffled(const std::uint8_t* row, unsigned width, std::uint32_t* out) {
    const __m128i order = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    unsigned x = 0;
    for (; x + 6 <= width; x += 4) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * std::size_t{x}));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_shuffle_epi8(in, order));
    }
    return x;
}

unsigned Widen24(const std::uint8_t* row, unsigned width, std::uint32_t* out) {
#if defined(__SSSE3__)
    constexpr bool shuffles = true;
#else
    static const bool shuffles = __builtin_cpu_supports("ssse3");
#endif
    return shuffles ? Widen24Shuffled(row, width, out) : 0;
}
#else
unsigned Widen24(const std::uint8_t*, unsigned, std::uint32_t*) { return 0; }
#endif

void DecodeRow(std::span<const std::uint8_t> row, const BmpLayout& layout, std::uint32_t* out) {
    const unsigned width = static_cast<unsigned>(layout.width);
    switch (layout.bitsPerPixel) {
        case 1:
        case 4:
        case 8: {
            // Indices are packed from the high bits of each byte down.
            const unsigned bits = layout.bitsPerPixel;
            const unsigned indexMask = (1u << bits) - 1;
            for (unsigned x = 0; x < width; ++x) {
                const unsigned bit = x * bits;
                const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & indexMask;
                out[x] = layout.palette[index];
            }
            break;
        }
        case 16:
            for (unsigned x = 0; x < width; ++x)
                out[x] = FromMasks(ReadU16LE(row, 2 * std::size_t{x}), layout);
            break;
        case 24: {
            // Blue, green, red in memory order is 0x..RRGGBB as a little-endian word: one load
            // and a mask a pixel. The last pixel is read by bytes, as its word may pass the row.
            unsigned x = Widen24(row.data(), width, out);
            if constexpr (std::endian::native == std::endian::little) {
                for (; x + 1 < width; ++x) {
                    std::uint32_t word;
                    std::memcpy(&word, row.data() + 3 * std::size_t{x}, sizeof word);
                    out[x] = word & 0xFFFFFF;
                }
            }
            for (; x < width; ++x) {
                const std::size_t at = 3 * std::size_t{x};
                out[x] = (std::uint32_t{row[at + 2]} << 16) | (std::uint32_t{row[at + 1]} << 8) |
                         row[at];
            }
            break;
        }
        case 32:
            for (unsigned x = 0; x < width; ++x)
                out[x] = FromMasks(ReadU32LE(row, 4 * std::size_t{x}), layout);
            break;
        default:
            throw EInvalidGraphic();
    }
}

void DecodeUncompressed(const BmpLayout& layout, std::span<const std::uint8_t> pixels, PixelImage& image) {
    const std::uint64_t width = static_cast<std::uint64_t>(layout.width);
    const std::uint64_t height = static_cast<std::uint64_t>(layout.height);
    // Rows are padded to 32 bits. The headers cap width * height, so these cannot overflow.
    const std::uint64_t stride = (width * layout.bitsPerPixel + 31) / 32 * 4;
    // The file must hold every row before we allocate anything for them.
    if (pixels.size() / stride < height) throw EInvalidGraphic();

    // Every pixel is written below, so storage of the right size is used as it is. Nothing
    // below can fail: the layout's checks have passed.
    image.width = layout.width;
    image.height = layout.height;
    image.pixels.resize(static_cast<std::size_t>(width * height));
    for (std::uint64_t y = 0; y < height; ++y) {
        const std::uint64_t outRow = layout.topDown ? y : height - 1 - y;
        DecodeRow(
            pixels.subspan(static_cast<std::size_t>(y * stride), static_cast<std::size_t>(stride)),
            layout, image.pixels.data() + outRow * width);
    }
}

}  // namespace

void DecodeBmp(std::span<const std::uint8_t> data, PixelImage& image) {
    const BmpLayout layout = ParseBmpLayout(data);
    const std::span<const std::uint8_t> pixels = data.subspan(layout.pixelOffset);
    if (layout.encoding == BmpEncoding::Uncompressed)
        DecodeUncompressed(layout, pixels, image);
    else
        image = DecodeBmpRle(layout, pixels);
}

PixelImage DecodeBmp(std::span<const std::uint8_t> data) {
    PixelImage image;
    DecodeBmp(data, image);
    return image;
}

}  // namespace tk
