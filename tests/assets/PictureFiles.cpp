/*
 * Loads the pictures that ship, either built into the program or as files under the build
 * directory, as plain byte vectors. Reads just enough of a bitmap's headers, or a JPEG's
 * signature, for the tests to check the format. `Decode` sends the bytes to the toolkit's JPEG or
 * bitmap codec by that signature. `Distance` and the inline channel helpers compare the decoded
 * 0xRRGGBB pixels.
 */
#include "tests/assets/PictureFiles.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "assets/EmbeddedAssets.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace picture_files {

namespace {

// Reads four bytes at `at` as a little-endian number. `at()` throws `std::out_of_range` on a short
// buffer rather than reading past it. The top byte is widened before its shift by 24 so that the
// shift is done on an unsigned 32-bit value.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

}  // namespace

// Copies the asset's bytes one by one into a vector of unsigned bytes, so embedded and on-disk
// pictures reach the checks in the same type.
Bytes Embedded(std::string_view name) {
    const auto bytes = assets::Get(name);
    Bytes out(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<std::uint8_t>(bytes[i]);
    return out;
}

Bytes BuildFile(const std::string& relative) {
    // The environment wins so that the tests can be pointed at an installed copy.
    const char* dir = std::getenv("TAVO_BUILD_DIR");
    // `TAVO_BUILD_DIR` set in the environment takes the place of the compiled-in `TAVO_BUILD_DIR`,
    // as in `BuiltHelpPath`.
    const tk::FileBytes read = tk::ReadFileBytes(std::string(dir ? dir : TAVO_BUILD_DIR) + "/" + relative);
    return Bytes(read.begin(), read.end());
}

BmpInfo ReadBmpInfo(const Bytes& file) {
    // 54 is the 14-byte file header plus the 40-byte info header. The offsets below are fixed
    // places in those: header size at 14, width at 18, height at 22, the 16-bit bit count at 28,
    // compression at 30 and colours used at 46.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') throw std::runtime_error("not a bitmap file");
    BmpInfo info;
    info.headerSize = Le32(file, 14);
    info.width = static_cast<std::int32_t>(Le32(file, 18));
    info.height = static_cast<std::int32_t>(Le32(file, 22));
    info.bitCount = file[28] | file[29] << 8;
    info.compression = Le32(file, 30);
    info.coloursUsed = Le32(file, 46);
    return info;
}

// A JPEG starts with FF D8 FF. At least four bytes are required before the signature is trusted as
// a JPEG.
bool IsJpeg(const Bytes& file) { return file.size() > 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF; }

// Anything without the JPEG signature goes to the bitmap decoder, so a file of another kind fails
// there.
tk::PixelImage Decode(const Bytes& file) { return IsJpeg(file) ? tk::DecodeJpeg(file) : tk::DecodeBmp(file); }

// For example, 0x102030 against 0x153010 differs by 5, 16 and 32 in red, green and blue, giving
// 32.
int Distance(std::uint32_t a, std::uint32_t b) {
    int d = std::abs(Red(a) - Red(b));
    d = std::max(d, std::abs(Green(a) - Green(b)));
    return std::max(d, std::abs(Blue(a) - Blue(b)));
}

}  // namespace picture_files
