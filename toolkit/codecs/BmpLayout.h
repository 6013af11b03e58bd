#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tk {

enum class BmpEncoding { Uncompressed, Rle8, Rle4 };

// One colour channel of a 16- or 32-bit pixel: where its bits sit and how many there are.
struct BmpChannel {
    std::uint32_t mask = 0;
    unsigned shift = 0;
    unsigned bits = 0;
};

// What the pixel decoders need to know about a bitmap, taken from its headers and already
// checked against the size of the file.
struct BmpLayout {
    int width = 0;   // > 0
    int height = 0;  // > 0; the sign of the stored height is in topDown
    bool topDown = false;
    unsigned bitsPerPixel = 0;  // 1, 4, 8, 16, 24 or 32
    BmpEncoding encoding = BmpEncoding::Uncompressed;
    std::array<BmpChannel, 3> channels{};  // red, green, blue; used at 16 and 32 bits
    // 0x00RRGGBB for every possible index. Entries past the file's colour table stay black, so
    // an index beyond the table needs no bounds check of its own.
    std::array<std::uint32_t, 256> palette{};
    std::size_t pixelOffset = 0;  // from the file header; inside the file
};

// Reads the file header, the info header, bit masks and colour table. Throws EInvalidGraphic for
// anything this program cannot decode or that does not fit in `data`.
BmpLayout ParseBmpLayout(std::span<const std::uint8_t> data);

}  // namespace tk
