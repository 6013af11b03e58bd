#include "toolkit/codecs/BmpLayout.h"

#include <bit>
#include <climits>

#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/ByteReader.h"
#include "toolkit/codecs/CodecLimits.h"

namespace tk {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderAt = kFileHeaderSize;
// Masks follow a 40-byte header, and larger Windows headers hold them at the same place.
constexpr std::size_t kMasksAt = kInfoHeaderAt + 40;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// Compression values 3 and up mean different things to Windows and to OS/2 2.x (where 3 is
// Huffman 1D and 4 is RLE24), so the header's family decides how they are read.
enum class HeaderFamily { Core, Os2, Windows };

bool ClassifyHeader(std::uint32_t size, HeaderFamily& family) {
    switch (size) {
        case 12:
            family = HeaderFamily::Core;
            return true;
        case 40:
        case 52:
        case 56:
        case 108:
        case 124:
            family = HeaderFamily::Windows;
            return true;
        default:
            if (size >= 16 && size <= 64) {
                family = HeaderFamily::Os2;
                return true;
            }
            return false;
    }
}

[[noreturn]] void Refuse() { throw EInvalidGraphic(); }

// Only masks whose set bits form one run inside the pixel's width make sense as a channel;
// anything else would be a guess at the writer's intent.
BmpChannel MakeChannel(std::uint32_t mask, unsigned bitsPerPixel) {
    if (mask == 0) Refuse();
    if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0) Refuse();
    const unsigned shift = static_cast<unsigned>(std::countr_zero(mask));
    const std::uint32_t run = mask >> shift;
    if ((run & (run + 1)) != 0) Refuse();
    return BmpChannel{mask, shift, static_cast<unsigned>(std::popcount(mask))};
}

void SetDefaultChannels(BmpLayout& layout) {
    if (layout.bitsPerPixel == 16) {
        layout.channels = {BmpChannel{0x7C00, 10, 5}, BmpChannel{0x03E0, 5, 5},
                           BmpChannel{0x001F, 0, 5}};
    } else {
        layout.channels = {BmpChannel{0xFF0000, 16, 8}, BmpChannel{0x00FF00, 8, 8},
                           BmpChannel{0x0000FF, 0, 8}};
    }
}

bool IsPlainDepth(unsigned bits, HeaderFamily family) {
    if (family == HeaderFamily::Core) return bits == 1 || bits == 4 || bits == 8 || bits == 24;
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Sets the encoding and reports whether the stored compression needs bit masks.
bool ReadCompression(std::uint32_t compression, HeaderFamily family, BmpLayout& layout) {
    const unsigned bits = layout.bitsPerPixel;
    switch (compression) {
        case kBiRgb:
            if (!IsPlainDepth(bits, family)) Refuse();
            layout.encoding = BmpEncoding::Uncompressed;
            return false;
        case kBiRle8:
            if (bits != 8) Refuse();
            layout.encoding = BmpEncoding::Rle8;
            return false;
        case kBiRle4:
            if (bits != 4) Refuse();
            layout.encoding = BmpEncoding::Rle4;
            return false;
        case kBiBitfields:
        case kBiAlphaBitfields:
            if (family != HeaderFamily::Windows || (bits != 16 && bits != 32)) Refuse();
            layout.encoding = BmpEncoding::Uncompressed;
            return true;
        default:
            // JPEG or PNG inside a bitmap, CMYK variants and OS/2's Huffman and RLE24.
            Refuse();
    }
}

void ReadPalette(std::span<const std::uint8_t> data, std::size_t at, std::uint32_t colorsUsed,
                 std::size_t entrySize, BmpLayout& layout) {
    const std::uint32_t fullSize = std::uint32_t{1} << layout.bitsPerPixel;
    const std::uint32_t count = (colorsUsed == 0 || colorsUsed > fullSize) ? fullSize : colorsUsed;
    if (at > data.size() || (data.size() - at) / entrySize < count) Refuse();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = at + i * entrySize;
        layout.palette[i] = (std::uint32_t{data[entry + 2]} << 16) |
                            (std::uint32_t{data[entry + 1]} << 8) | data[entry];
    }
}

}  // namespace

BmpLayout ParseBmpLayout(std::span<const std::uint8_t> data) {
    if (data.size() < kFileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M') Refuse();
    const std::uint32_t pixelOffset = ReadU32LE(data, 10);
    const std::uint32_t headerSize = ReadU32LE(data, kInfoHeaderAt);
    HeaderFamily family{};
    if (!ClassifyHeader(headerSize, family)) Refuse();
    if (data.size() - kInfoHeaderAt < headerSize) Refuse();

    BmpLayout layout;
    std::int64_t width = 0;
    std::int64_t height = 0;
    unsigned planes = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t colorsUsed = 0;
    if (family == HeaderFamily::Core) {
        width = ReadU16LE(data, 18);
        height = ReadU16LE(data, 20);
        planes = ReadU16LE(data, 22);
        layout.bitsPerPixel = ReadU16LE(data, 24);
    } else {
        width = ReadI32LE(data, 18);
        height = ReadI32LE(data, 22);
        planes = ReadU16LE(data, 26);
        layout.bitsPerPixel = ReadU16LE(data, 28);
        // Short OS/2 headers end early; the fields they leave out read as zero.
        if (headerSize >= 20) compression = ReadU32LE(data, 30);
        if (headerSize >= 36) colorsUsed = ReadU32LE(data, 46);
    }

    if (planes != 1 || width <= 0 || height == 0 || height == INT_MIN) Refuse();
    layout.topDown = height < 0;
    if (layout.topDown) height = -height;
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxImagePixels) {
        Refuse();
    }
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);

    const bool hasMasks = ReadCompression(compression, family, layout);
    // Run-length data is only defined bottom-up.
    if (layout.encoding != BmpEncoding::Uncompressed && layout.topDown) Refuse();

    if (hasMasks) {
        if (data.size() < kMasksAt + 12) Refuse();
        for (std::size_t c = 0; c < 3; ++c) {
            layout.channels[c] =
                MakeChannel(ReadU32LE(data, kMasksAt + 4 * c), layout.bitsPerPixel);
        }
    } else if (layout.bitsPerPixel == 16 || layout.bitsPerPixel == 32) {
        SetDefaultChannels(layout);
    }

    if (layout.bitsPerPixel <= 8) {
        ReadPalette(data, kInfoHeaderAt + headerSize, colorsUsed,
                    family == HeaderFamily::Core ? 3 : 4, layout);
    }

    // Pixel data inside the headers or past the end of the file means the offset lies.
    if (pixelOffset < kInfoHeaderAt + headerSize || pixelOffset > data.size()) Refuse();
    layout.pixelOffset = pixelOffset;
    return layout;
}

}  // namespace tk
