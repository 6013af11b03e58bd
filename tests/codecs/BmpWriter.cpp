/*
 * Builds bitmap files byte by byte for tests, all multi-byte values little-endian. WriteBmp first
 * lays out a 14-byte file header and an info header of headerSize bytes, writing only the fields
 * that fit. It then adds masks, colour table, gap and pixel data in that order, and patches the
 * pixel offset and total size once they are known. EncodePicture turns a picture into a BmpFile:
 * it stores rows bottom-up unless topDown is set, builds the colour table as colours first appear,
 * and packs indexed pixels high bits first. PadRows then pads each row to four bytes.
 */
#include "tests/codecs/BmpWriter.h"

#include <algorithm>
#include <stdexcept>

namespace tavo::test {
namespace {

// Writes the low 16 bits low byte first, e.g. 0x1234 becomes 34 12; higher bits are dropped.
void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Low half first, so 0x11223344 becomes 44 33 22 11.
void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    PutU16(out, at, value & 0xFFFF);
    PutU16(out, at + 2, value >> 16);
}

// Grows the buffer by four bytes, then fills those four bytes.
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.resize(out.size() + 4);
    PutU32(out, out.size() - 4, value);
}

}  // namespace

std::vector<std::uint8_t> WriteBmp(const BmpFile& file) {
    // The size field itself is always written, even for a header too short to hold it.
    std::vector<std::uint8_t> out(14 + std::max<std::uint32_t>(file.headerSize, 4), 0);
    out[0] = 'B';
    out[1] = 'M';
    PutU32(out, 14, file.headerSize);
    // Each field is written only when the header is long enough to hold it.
    auto field32 = [&](std::size_t offset, std::uint32_t value) {
        // Offsets count from the info header's start; e.g. with headerSize 16 the fields at 12 and
        // 14 are written but compression at 16 needs 20 bytes and is skipped.
        if (offset + 4 <= file.headerSize) PutU32(out, 14 + offset, value);
    };
    auto field16 = [&](std::size_t offset, std::uint32_t value) {
        if (offset + 2 <= file.headerSize) PutU16(out, 14 + offset, value);
    };
    // A 12-byte header holds 16-bit width and height, so the casts keep only their low 16 bits.
    if (file.headerSize == 12) {
        field16(4, static_cast<std::uint32_t>(file.width));
        field16(6, static_cast<std::uint32_t>(file.height));
        field16(8, file.planes);
        field16(10, file.bitsPerPixel);
    } else {
        field32(4, static_cast<std::uint32_t>(file.width));
        field32(8, static_cast<std::uint32_t>(file.height));
        field16(12, file.planes);
        field16(14, file.bitsPerPixel);
        field32(16, file.compression);
        field32(32, file.colorsUsed);
    }
    // With headerSize 52, masks go at 40, 44 and 48; a fourth would need 56 bytes and is dropped.
    // Shorter headers instead get every mask appended before the colour table.
    if (file.headerSize >= 52) {
        for (std::size_t i = 0; i < file.masks.size(); ++i) field32(40 + 4 * i, file.masks[i]);
    } else {
        for (std::uint32_t mask : file.masks) AppendU32(out, mask);
    }
    // Each 0x00RRGGBB entry goes out as blue, green, red, plus a zero fourth byte unless the
    // header is 12 bytes.
    for (std::uint32_t colour : file.palette) {
        out.push_back(static_cast<std::uint8_t>(colour));
        out.push_back(static_cast<std::uint8_t>(colour >> 8));
        out.push_back(static_cast<std::uint8_t>(colour >> 16));
        if (file.headerSize != 12) out.push_back(0);
    }
    out.resize(out.size() + file.gap, 0xEE);
    // Without an override, the offset points at where the pixel data is about to be appended.
    PutU32(out, 10, file.pixelOffset.value_or(static_cast<std::uint32_t>(out.size())));
    out.insert(out.end(), file.pixels.begin(), file.pixels.end());
    // The size is written last so that it counts the pixel data too.
    PutU32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

// The pad is (4 - size % 4) % 4: a 5-byte row gets 3 zero bytes, while an 8-byte or empty row gets
// none.
std::vector<std::uint8_t> PadRows(const std::vector<std::vector<std::uint8_t>>& rows) {
    std::vector<std::uint8_t> out;
    for (const auto& row : rows) {
        out.insert(out.end(), row.begin(), row.end());
        out.resize(out.size() + (4 - row.size() % 4) % 4, 0);
    }
    return out;
}

BmpFile EncodePicture(const tk::PixelImage& picture, std::uint16_t bitsPerPixel, bool topDown) {
    BmpFile file;
    file.width = picture.width;
    // A negative height marks rows stored top row first.
    file.height = topDown ? -picture.height : picture.height;
    file.bitsPerPixel = bitsPerPixel;
    // The table always has 1 << bitsPerPixel entries, e.g. 16 for 4 bits; slots never used stay 0.
    if (bitsPerPixel <= 8) file.palette.assign(std::size_t{1} << bitsPerPixel, 0);
    std::size_t used = 0;
    // Only the first `used` entries are searched, so an unused zero slot never matches black. A
    // new colour takes the next slot, and a picture with more colours than slots throws.
    auto indexOf = [&](std::uint32_t colour) -> std::uint32_t {
        const auto end = file.palette.begin() + static_cast<std::ptrdiff_t>(used);
        const auto found = std::find(file.palette.begin(), end, colour);
        if (found != end) return static_cast<std::uint32_t>(found - file.palette.begin());
        if (used == file.palette.size()) throw std::invalid_argument("too many colours");
        file.palette[used] = colour;
        return static_cast<std::uint32_t>(used++);
    };

    std::vector<std::vector<std::uint8_t>> rows;
    for (int stored = 0; stored < picture.height; ++stored) {
        // Bottom-up storage writes the last picture row first: with height 3, stored row 0 is y =
        // 2.
        const int y = topDown ? stored : picture.height - 1 - stored;
        std::vector<std::uint8_t> row;
        std::uint32_t bitBuffer = 0;
        unsigned bitCount = 0;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t colour =
                picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            const std::uint8_t r = colour >> 16, g = colour >> 8, b = colour;
            switch (bitsPerPixel) {
                case 1:
                case 4:
                case 8:
                    // Earlier pixels shift toward the high bits, so at 4 bits the first pixel of a
                    // byte is its high nibble; at 8 bits each pixel fills a byte at once.
                    bitBuffer = (bitBuffer << bitsPerPixel) | indexOf(colour);
                    bitCount += bitsPerPixel;
                    if (bitCount == 8) {
                        row.push_back(static_cast<std::uint8_t>(bitBuffer));
                        bitBuffer = bitCount = 0;
                    }
                    break;
                case 16: {
                    // Red takes bits 10 to 14, green 5 to 9 and blue 0 to 4; e.g. 0xFF8000 gives
                    // 0x7C00 | 0x200 = 0x7E00, stored as 00 7E.
                    const std::uint32_t word = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
                    row.push_back(static_cast<std::uint8_t>(word));
                    row.push_back(static_cast<std::uint8_t>(word >> 8));
                    break;
                }
                case 24:
                    row.insert(row.end(), {b, g, r});
                    break;
                case 32:
                    row.insert(row.end(), {b, g, r, 0});
                    break;
                default:
                    throw std::invalid_argument("depth");
            }
        }
        // Leftover bits move to the top of the last byte; e.g. three 1-bit pixels shift left by 5.
        if (bitCount > 0) row.push_back(static_cast<std::uint8_t>(bitBuffer << (8 - bitCount)));
        rows.push_back(row);
    }
    file.pixels = PadRows(rows);
    return file;
}

}  // namespace tavo::test
