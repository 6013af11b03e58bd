#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/codecs/BmpWriter.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace {

using tavo::test::BmpFile;
using tavo::test::EncodePicture;
using tavo::test::PadRows;
using tavo::test::WriteBmp;

// Decodes fresh, and over pictures already held (smaller, then the same size, its pixels
// written over without clearing): all three must agree.
tk::PixelImage Decode(const BmpFile& file) {
    const std::vector<std::uint8_t> bytes = WriteBmp(file);
    tk::PixelImage image = tk::DecodeBmp(bytes);
    tk::PixelImage held{1, 1, {0xABCDEF}};
    for (int pass = 0; pass < 2; ++pass) {
        std::fill(held.pixels.begin(), held.pixels.end(), 0xABCDEF);
        tk::DecodeBmp(bytes, held);
        EXPECT_EQ(held.width, image.width);
        EXPECT_EQ(held.height, image.height);
        EXPECT_EQ(held.pixels, image.pixels);
    }
    return image;
}

// One stored row, written byte by byte, and the colours it must give. Written out by hand so a
// misreading shared by the test's writer and the decoder cannot hide here.
struct RowCase {
    const char* name;
    std::uint16_t bitsPerPixel;
    std::uint32_t compression;
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> palette;
    std::uint32_t colorsUsed;
    std::vector<std::uint8_t> row;
    std::vector<std::uint32_t> expected;
};

TEST(BmpDecoder, ReadsEachDepthAsStored) {
    const std::vector<std::uint32_t> sixteen = {
        0x000000, 0x110000, 0x002200, 0x000033, 0x440000, 0x005500, 0x000066, 0x777777,
        0x880000, 0x009900, 0x0000AA, 0xBBBBBB, 0xCC0000, 0x00DD00, 0x0000EE, 0xFFFFFF};
    // clang-format off
    const RowCase cases[] = {
        {"1 bit, high bit first", 1, 0, {}, {0x102030, 0xA0B0C0}, 0, {0b10110000},
         {0xA0B0C0, 0x102030, 0xA0B0C0, 0xA0B0C0}},
        {"4 bits, high nibble first", 4, 0, {}, sixteen, 0, {0x1F, 0xE0},
         {0x110000, 0xFFFFFF, 0x0000EE}},
        {"8 bits, index past a short colour table is black", 8, 0, {}, {0x111111, 0x222222},
         2, {1, 0, 2, 255}, {0x222222, 0x111111, 0x000000, 0x000000}},
        {"24 bits are blue, green, red", 24, 0, {}, {}, 0, {0x01, 0x02, 0x03, 0xFF, 0x80, 0x00},
         {0x030201, 0x0080FF}},
        {"16 bits default to 5-5-5, top bit unused", 16, 0, {}, {}, 0,
         {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42, 0x00, 0x80},
         {0xFF0000, 0x00FF00, 0x0000FF, 0x848484, 0x000000}},
        {"16 bits with 5-6-5 masks", 16, 3, {0xF800, 0x07E0, 0x001F}, {}, 0,
         {0x00, 0xF8, 0xE0, 0x07, 0x00, 0x04}, {0xFF0000, 0x00FF00, 0x008200}},
        {"16 bits with 4-4-4 masks", 16, 3, {0x0F00, 0x00F0, 0x000F}, {}, 0, {0x81, 0x0F},
         {0xFF8811}},
        {"32 bits default to 8-8-8, top byte unused", 32, 0, {}, {}, 0,
         {0x01, 0x02, 0x03, 0xAA}, {0x030201}},
        {"32 bits with red in the low byte", 32, 3, {0x0000FF, 0x00FF00, 0xFF0000}, {}, 0,
         {0x01, 0x02, 0x03, 0x00}, {0x010203}},
        {"32 bits with 10-bit channels", 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}, {}, 0,
         {0x00, 0x00, 0xF8, 0x3F}, {0xFF8000}},
        {"32 bits with alpha bit fields", 32, 6, {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000},
         {}, 0, {0x30, 0x20, 0x10, 0x80}, {0x102030}},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFile file;
        file.width = static_cast<std::int32_t>(c.expected.size());
        file.bitsPerPixel = c.bitsPerPixel;
        file.compression = c.compression;
        file.masks = c.masks;
        file.palette = c.palette;
        file.colorsUsed = c.colorsUsed;
        file.pixels = PadRows({c.row});
        const tk::PixelImage image = Decode(file);
        EXPECT_EQ(image.width, file.width);
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(image.pixels, c.expected);
    }
}

tk::PixelImage Picture(int width, int height, std::vector<std::uint32_t> pixels) {
    return tk::PixelImage{width, height, std::move(pixels)};
}

// Every header size with every depth it allows, on a picture three pixels wide so that rows
// need padding at most depths, and with a full colour table that fills the file's middle.
TEST(BmpDecoder, DecodesEveryHeaderSizeAndDepth) {
    // clang-format off
    const tk::PixelImage twoColours = Picture(3, 2, {0xFF0000, 0x0000FF, 0xFF0000,  //
                                                     0x0000FF, 0x0000FF, 0xFF0000});
    const tk::PixelImage sixColours = Picture(3, 2, {0xFF0000, 0x00FF00, 0x0000FF,  //
                                                     0x848484, 0x000000, 0xFFFFFF});
    // clang-format on
    const std::uint32_t headerSizes[] = {12, 16, 20, 40, 52, 56, 64, 108, 124};
    for (std::uint32_t headerSize : headerSizes) {
        for (std::uint16_t depth : {1, 4, 8, 16, 24, 32}) {
            if (headerSize == 12 && (depth == 16 || depth == 32)) continue;
            SCOPED_TRACE("header " + std::to_string(headerSize) + ", " + std::to_string(depth) +
                         " bits");
            const tk::PixelImage& picture = depth == 1 ? twoColours : sixColours;
            BmpFile file = EncodePicture(picture, depth, false);
            file.headerSize = headerSize;
            const tk::PixelImage image = Decode(file);
            EXPECT_EQ(image.width, 3);
            EXPECT_EQ(image.height, 2);
            EXPECT_EQ(image.pixels, picture.pixels);
        }
    }
}

TEST(BmpDecoder, BottomUpAndTopDownRowOrder) {
    // Stored rows: first blue, then red.
    BmpFile file;
    file.width = 1;
    file.pixels = PadRows({{0xFF, 0x00, 0x00}, {0x00, 0x00, 0xFF}});

    file.height = 2;
    EXPECT_EQ(Decode(file).pixels, (std::vector<std::uint32_t>{0xFF0000, 0x0000FF}));
    file.height = -2;
    const tk::PixelImage topDown = Decode(file);
    EXPECT_EQ(topDown.height, 2);
    EXPECT_EQ(topDown.pixels, (std::vector<std::uint32_t>{0x0000FF, 0xFF0000}));
}

TEST(BmpDecoder, TopDownMatchesBottomUpAtEveryDepth) {
    // clang-format off
    const tk::PixelImage picture = Picture(5, 3, {
        0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000, 0x00FF00,
        0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000,
        0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0xFFFFFF});
    // clang-format on
    for (std::uint16_t depth : {4, 8, 16, 24, 32}) {
        SCOPED_TRACE(std::to_string(depth) + " bits");
        EXPECT_EQ(Decode(EncodePicture(picture, depth, true)).pixels, picture.pixels);
        EXPECT_EQ(Decode(EncodePicture(picture, depth, false)).pixels, picture.pixels);
    }
}

// Wide 24-bit rows are widened several pixels at a time and finished one by one: every width
// around those steps, each pixel a colour of its own so a shifted or swapped one shows.
TEST(BmpDecoder, TwentyFourBitRowsOfEveryWidth) {
    for (int width = 1; width <= 21; ++width) {
        SCOPED_TRACE("width " + std::to_string(width));
        std::vector<std::uint32_t> pixels;
        for (int i = 0; i < width * 3; ++i) pixels.push_back((0x9E3779u * std::uint32_t(i + 1)) & 0xFFFFFF);
        const tk::PixelImage picture = Picture(width, 3, pixels);
        EXPECT_EQ(Decode(EncodePicture(picture, 24, false)).pixels, picture.pixels);
        EXPECT_EQ(Decode(EncodePicture(picture, 24, true)).pixels, picture.pixels);
    }
}

TEST(BmpDecoder, PixelOffsetLocatesPixelData) {
    // Bytes between the colour table and the pixels must be skipped, as the file header says.
    BmpFile file = EncodePicture(Picture(2, 1, {0x123456, 0x654321}), 8, false);
    file.gap = 7;
    EXPECT_EQ(Decode(file).pixels, (std::vector<std::uint32_t>{0x123456, 0x654321}));
}

TEST(BmpDecoder, ColourTableSizeFollowsColorsUsed) {
    // With colorsUsed 0 a 4-bit table has 16 entries and the last one is reachable; a colorsUsed
    // above 16 is read as 16, so the file needs no more.
    std::vector<std::uint32_t> palette(16, 0x010101);
    palette[15] = 0xABCDEF;
    for (std::uint32_t colorsUsed : {0u, 300u}) {
        SCOPED_TRACE(colorsUsed);
        BmpFile file;
        file.bitsPerPixel = 4;
        file.palette = palette;
        file.colorsUsed = colorsUsed;
        file.pixels = PadRows({{0xF0}});
        EXPECT_EQ(Decode(file).pixels, (std::vector<std::uint32_t>{0xABCDEF}));
    }
}

TEST(BmpDecoder, IgnoresMasksInLargeHeadersWithoutBitFields) {
    // A V5 header always has room for masks; without BI_BITFIELDS they are not used.
    BmpFile file;
    file.headerSize = 124;
    file.bitsPerPixel = 16;
    file.masks = {0x001F, 0x03E0, 0x7C00};
    file.pixels = PadRows({{0x00, 0x7C}});
    EXPECT_EQ(Decode(file).pixels, (std::vector<std::uint32_t>{0xFF0000}));
}

}  // namespace
