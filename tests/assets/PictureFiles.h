#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/codecs/PixelImage.h"

// Access to the pictures that ship: those built into the program and those of the build
// tree's data folder, plus the few header fields the program depends on.
namespace picture_files {

using Bytes = std::vector<std::uint8_t>;

Bytes Embedded(std::string_view name);
// A file under the build tree, e.g. "tupian/text1.bmp".
Bytes BuildFile(const std::string& relative);

struct BmpInfo {
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive for bottom-up rows
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};
// Reads the file and info headers; throws std::runtime_error when they are not there.
BmpInfo ReadBmpInfo(const Bytes& file);

bool IsJpeg(const Bytes& file);
// Decodes a bitmap or a JPEG file, chosen by its signature.
tk::PixelImage Decode(const Bytes& file);

inline std::uint32_t At(const tk::PixelImage& image, int x, int y) {
    return image.pixels.at(static_cast<std::size_t>(y) * image.width + x);
}
inline int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
inline int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
inline int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }
inline int Luma(std::uint32_t p) { return (299 * Red(p) + 587 * Green(p) + 114 * Blue(p)) / 1000; }
// The largest difference over the three channels.
int Distance(std::uint32_t a, std::uint32_t b);

}  // namespace picture_files
