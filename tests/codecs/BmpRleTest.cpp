/*
 * Tests how the bitmap decoder expands 8-bit and 4-bit run-length-compressed pixel data. DecodeRle
 * wraps each case's stream in a complete file through WriteBmp, with a palette in which no entry
 * is black. The decoded pixels are then compared with an expected grid, top row first, where 0
 * marks a pixel the stream never set. The cases cover runs, end of line, delta moves, padded
 * absolute runs, runs past a row's end, an early end of bitmap, short colour tables and rows above
 * the top.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/codecs/BmpWriter.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace {

using tavo::test::BmpFile;
using tavo::test::WriteBmp;

// Colour of palette index i; never black, so a pixel left unwritten stands out.
constexpr std::uint32_t P(std::uint32_t i) { return 0x100000 + i; }

// Entry i is P(i), so a decoded pixel equal to P(i) shows that index i was read from the stream.
std::vector<std::uint32_t> Palette(std::size_t count) {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < count; ++i) palette.push_back(P(i));
    return palette;
}

// A colorsUsed of 0 means a full table of 1 << bitsPerPixel entries, which DecodeRle then writes.
struct RleCase {
    const char* name;
    std::vector<std::uint8_t> stream;
    std::vector<std::uint32_t> expected;  // top row first
    std::uint32_t colorsUsed = 0;
};

tk::PixelImage DecodeRle(std::uint16_t bitsPerPixel, int width, int height, const RleCase& c) {
    BmpFile file;
    file.width = width;
    file.height = height;
    file.bitsPerPixel = bitsPerPixel;
    // 1 and 2 are the bitmap format's RLE8 and RLE4 compression codes, chosen to match the depth.
    file.compression = bitsPerPixel == 8 ? 1 : 2;
    file.colorsUsed = c.colorsUsed;
    // For example, 8 bits with colorsUsed 0 writes 256 entries, but colorsUsed 4 writes only P(0)
    // to P(3), so index 9 in the short-table case has no entry.
    file.palette = Palette(c.colorsUsed != 0 ? c.colorsUsed : 1u << bitsPerPixel);
    file.pixels = c.stream;
    return tk::DecodeBmp(WriteBmp(file));
}

TEST(BmpRle, Rle8Escapes) {
    // A 4 by 3 picture; streams fill it from the bottom row up.
    const RleCase cases[] = {
        {"runs and end of line",
         {3, 1, 0, 0, 4, 2, 0, 0, 2, 3, 0, 1},
         {P(3), P(3), 0, 0,        //
          P(2), P(2), P(2), P(2),  //
          P(1), P(1), P(1), 0}},
        {"delta moves right and up",
         {1, 1, 0, 2, 2, 1, 1, 2, 0, 1},
         {0, 0, 0, 0,     //
          0, 0, 0, P(2),  //
          P(1), 0, 0, 0}},
        {"odd absolute run is padded to a word",
         {0, 3, 5, 6, 7, 0, 1, 8, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0,  //
          P(5), P(6), P(7), P(8)}},
        {"even absolute run has no pad",
         {0, 4, 1, 2, 3, 4, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0,  //
          P(1), P(2), P(3), P(4)}},
        {"run past the row's end is dropped, not wrapped",
         {6, 5, 0, 0, 1, 6, 0, 1},
         {0, 0, 0, 0,     //
          P(6), 0, 0, 0,  //
          P(5), P(5), P(5), P(5)}},
        {"early end of bitmap leaves the rest black",
         {2, 4, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0,  //
          P(4), P(4), 0, 0}},
        {"index past a short colour table is black",
         {1, 9, 1, 3, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0,  //
          0, P(3), 0, 0},
         4},
        {"rows above the top are dropped",
         {0, 2, 0, 5, 4, 7, 0, 1},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Trace of the first case: 3,1 sets three index-1 pixels on the bottom row, 0,0 ends the line,
    // 4,2 fills the middle row, 0,0 ends it, 2,3 sets two top-row pixels and 0,1 ends the bitmap.
    for (const RleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const tk::PixelImage image = DecodeRle(8, 4, 3, c);
        EXPECT_EQ(image.width, 4);
        EXPECT_EQ(image.height, 3);
        EXPECT_EQ(image.pixels, c.expected);
    }
}

// Trace of the delta case: 0,2,1,1 moves one right and one up, then 2,0xEE sets index 14 at x 1
// and 2 of the top row.
TEST(BmpRle, Rle4Escapes) {
    // A 6 by 2 picture.
    const RleCase cases[] = {
        {"run alternates high and low nibble",
         {5, 0x12, 0, 1},
         {0, 0, 0, 0, 0, 0,  //
          P(1), P(2), P(1), P(2), P(1), 0}},
        {"odd absolute run packs nibbles and pads to a word",
         {0, 5, 0x34, 0x56, 0x70, 0, 1, 0xF0, 0, 1},
         {0, 0, 0, 0, 0, 0,  //
          P(3), P(4), P(5), P(6), P(7), P(15)}},
        {"absolute run of four takes two bytes",
         {0, 4, 0x9A, 0xBC, 0, 0, 1, 0xD0, 0, 1},
         {P(13), 0, 0, 0, 0, 0,  //
          P(9), P(10), P(11), P(12), 0, 0}},
        {"delta then run",
         {0, 2, 1, 1, 2, 0xEE, 0, 1},
         {0, P(14), P(14), 0, 0, 0,  //
          0, 0, 0, 0, 0, 0}},
    };
    for (const RleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeRle(4, 6, 2, c).pixels, c.expected);
    }
}

// A 256 x 256 canvas with a two-byte stream must still decode to 65536 pixels, all left black.
TEST(BmpRle, SmallCanvasNeedsNoMoreThanEndOfBitmap) {
    // 256 x 256 is within what any stream may describe, however short.
    const RleCase onlyEnd{"only end of bitmap", {0, 1}, {}};
    const tk::PixelImage image = DecodeRle(8, 256, 256, onlyEnd);
    ASSERT_EQ(image.pixels.size(), 256u * 256u);
    EXPECT_EQ(image.pixels.front(), 0u);
    EXPECT_EQ(image.pixels.back(), 0u);
}

}  // namespace
