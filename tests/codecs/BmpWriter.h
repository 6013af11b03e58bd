#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/codecs/PixelImage.h"

namespace tavo::test {

// A bitmap file described field by field, so a test can write any header size, depth or
// compression, including ones the decoder must refuse.
struct BmpFile {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    // Written inside headers of 52 bytes and more, otherwise right after the header.
    std::vector<std::uint32_t> masks;
    // 0x00RRGGBB; three bytes an entry after a 12-byte header, four otherwise.
    std::vector<std::uint32_t> palette;
    // Unused bytes between the colour table and the pixel data.
    std::uint32_t gap = 0;
    // The pixel data exactly as stored.
    std::vector<std::uint8_t> pixels;
    // Replaces the pixel offset the writer computes.
    std::optional<std::uint32_t> pixelOffset;
};

std::vector<std::uint8_t> WriteBmp(const BmpFile& file);

// Pads each row to a multiple of four bytes; rows are given in stored order.
std::vector<std::uint8_t> PadRows(const std::vector<std::vector<std::uint8_t>>& rows);

// Stores `picture` at the given depth (1, 4, 8, 16 as 5-5-5, 24 or 32) with a full colour table
// for the indexed depths. Indexed depths need few enough colours; 16 bits needs channels whose
// low three bits repeat the high ones.
BmpFile EncodePicture(const tk::PixelImage& picture, std::uint16_t bitsPerPixel, bool topDown);

}  // namespace tavo::test
