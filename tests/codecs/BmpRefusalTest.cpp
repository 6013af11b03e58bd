/*
 * Checks that DecodeBmp refuses bitmaps, each spoiled in one way from a valid base, with
 * EInvalidGraphic and its fixed message. It also checks that decoding into an already held picture
 * leaves that picture unchanged. Changed edits BmpFile fields before WriteBmp lays out the bytes,
 * for faults in what the fields say. Patched edits the written bytes, for faults the writer would
 * not produce. A second test wraps decoding in an AllocationProbe to show that a header claiming a
 * huge picture is refused before any large allocation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "tests/codecs/AllocationProbe.h"
#include "tests/codecs/BmpWriter.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace {

using tavo::test::BmpFile;
using tavo::test::PadRows;
using tavo::test::WriteBmp;

const std::vector<std::uint32_t> kMasks888 = {0xFF0000, 0x00FF00, 0x0000FF};

// A valid 2 x 2, 24-bit bitmap that each case spoils in one way.
BmpFile Valid24() {
    BmpFile file;
    file.width = 2;
    file.height = 2;
    // Two pixels of 3 bytes give 6 bytes per row; PadRows pads each row to a 4-byte boundary.
    file.pixels = PadRows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    return file;
}

BmpFile ValidRle8() {
    BmpFile file;
    file.width = 4;
    file.height = 2;
    file.bitsPerPixel = 8;
    file.compression = 1;
    file.colorsUsed = 2;
    file.palette = {0x111111, 0x222222};
    // RLE8 pairs: a run of 4 of index 1, then 0,0 ends the line, a run of 4 of index 0, then 0,1
    // ends the bitmap.
    file.pixels = {4, 1, 0, 0, 4, 0, 0, 1};
    return file;
}

BmpFile ValidRle4() {
    BmpFile file = ValidRle8();
    file.bitsPerPixel = 4;
    // The same stream as RLE4: the value byte 1 gives nibbles 0 and 1 in turn.
    file.compression = 2;
    return file;
}

void PatchU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    // Writes the value little-endian, as BMP stores it.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct Refusal {
    const char* name;
    std::function<std::vector<std::uint8_t>()> make;
};

std::function<std::vector<std::uint8_t>()> From(BmpFile file) {
    // The file is captured by value, so the bytes are written only when the case runs.
    return [file] { return WriteBmp(file); };
}

template <typename Change>
std::function<std::vector<std::uint8_t>()> Changed(BmpFile file, Change change) {
    // Changed applies its edit once, now. Patched applies its edit each time make is called.
    change(file);
    return From(file);
}

template <typename Change>
std::function<std::vector<std::uint8_t>()> Patched(BmpFile file, Change change) {
    return [file, change] {
        std::vector<std::uint8_t> bytes = WriteBmp(file);
        change(bytes);
        return bytes;
    };
}

void ExpectInvalid(const std::vector<std::uint8_t>& bytes) {
    try {
        tk::DecodeBmp(bytes);
        ADD_FAILURE() << "decoded";
    } catch (const tk::EInvalidGraphic& error) {
        EXPECT_STREQ(error.what(), "Bitmap image is not valid");
    }
    // Decoding over a picture already held refuses before writing a pixel of it.
    tk::PixelImage held = tk::DecodeBmp(WriteBmp(Valid24()));
    const tk::PixelImage before = held;
    EXPECT_THROW(tk::DecodeBmp(bytes, held), tk::EInvalidGraphic);
    EXPECT_EQ(held.width, before.width);
    EXPECT_EQ(held.height, before.height);
    EXPECT_EQ(held.pixels, before.pixels);
}

TEST(BmpRefusal, SpoiledFilesAreInvalid) {
    // Sanity: the files the cases start from are valid.
    ASSERT_NO_THROW(tk::DecodeBmp(WriteBmp(Valid24())));
    ASSERT_NO_THROW(tk::DecodeBmp(WriteBmp(ValidRle8())));
    ASSERT_NO_THROW(tk::DecodeBmp(WriteBmp(ValidRle4())));

    // clang-format off
    const Refusal cases[] = {
        {"empty", [] { return std::vector<std::uint8_t>{}; }},
        {"wrong magic", Patched(Valid24(), [](auto& b) { b[1] = 'A'; })},
        {"file header only", Patched(Valid24(), [](auto& b) { b.resize(14); })},
        {"info header cut short", Patched(Valid24(), [](auto& b) { b.resize(14 + 30); })},
        {"header size 0", Patched(Valid24(), [](auto& b) { PatchU32(b, 14, 0); })},
        {"header size 13", Changed(Valid24(), [](auto& f) { f.headerSize = 13; })},
        {"header size 65", Changed(Valid24(), [](auto& f) { f.headerSize = 65; })},
        {"header size 100", Changed(Valid24(), [](auto& f) { f.headerSize = 100; })},
        {"header size 200", Changed(Valid24(), [](auto& f) { f.headerSize = 200; })},
        {"planes 0", Changed(Valid24(), [](auto& f) { f.planes = 0; })},
        {"planes 2", Changed(Valid24(), [](auto& f) { f.planes = 2; })},
        {"width 0", Changed(Valid24(), [](auto& f) { f.width = 0; })},
        {"width -2", Changed(Valid24(), [](auto& f) { f.width = -2; })},
        {"height 0", Changed(Valid24(), [](auto& f) { f.height = 0; })},
        {"height INT_MIN", Changed(Valid24(), [](auto& f) { f.height = INT_MIN; })},
        {"core header, width 0",
         Changed(Valid24(), [](auto& f) { f.headerSize = 12; f.width = 0; })},
        {"core header, 16 bits",
         Changed(Valid24(), [](auto& f) { f.headerSize = 12; f.bitsPerPixel = 16; })},
        {"depth 0", Changed(Valid24(), [](auto& f) { f.bitsPerPixel = 0; })},
        {"depth 2", Changed(Valid24(), [](auto& f) { f.bitsPerPixel = 2; })},
        {"depth 64", Changed(Valid24(), [](auto& f) { f.bitsPerPixel = 64; })},
        {"JPEG inside", Changed(Valid24(), [](auto& f) { f.compression = 4; })},
        {"PNG inside", Changed(Valid24(), [](auto& f) { f.compression = 5; })},
        {"CMYK compression", Changed(Valid24(), [](auto& f) { f.compression = 11; })},
        {"bit fields at 24 bits",
         Changed(Valid24(), [](auto& f) { f.compression = 3; f.masks = kMasks888; })},
        // Compression 3 is Huffman 1D in an OS/2 header, even with masks where Windows has them.
        {"OS/2 Huffman", Changed(Valid24(), [](auto& f) {
             f.headerSize = 64; f.bitsPerPixel = 32; f.compression = 3; f.masks = kMasks888; })},
        {"OS/2 RLE24",
         Changed(Valid24(), [](auto& f) { f.headerSize = 64; f.compression = 4; })},
        {"zero mask", Changed(Valid24(), [](auto& f) {
             f.bitsPerPixel = 32; f.compression = 3; f.masks = {0xFF0000, 0, 0xFF}; })},
        {"mask with a hole", Changed(Valid24(), [](auto& f) {
             f.bitsPerPixel = 16; f.compression = 3; f.masks = {0x7C00, 0x03E0, 0x001B}; })},
        {"mask wider than the pixel", Changed(Valid24(), [](auto& f) {
             f.bitsPerPixel = 16; f.compression = 3; f.masks = {0x1F0000, 0x03E0, 0x001F}; })},
        {"masks cut off", Patched(Valid24(), [](auto& b) {
             // Offset 28 is the 2-byte depth. The 4-byte write spills into the next two bytes,
             // which the following line overwrites with the 4-byte compression at 30.
             PatchU32(b, 28, 32);  // depth 32
             PatchU32(b, 30, 3);   // BI_BITFIELDS
             // Keeps 8 bytes after the 40-byte header: two masks of the three that BI_BITFIELDS
             // needs.
             b.resize(14 + 40 + 8); })},
        {"colour table past the end of the file", Changed(Valid24(), [](auto& f) {
             f.bitsPerPixel = 8; f.palette = {0x111111, 0x222222}; })},
        {"pixel data one byte short", Patched(Valid24(), [](auto& b) { b.pop_back(); })},
        {"pixel offset past the end", Changed(Valid24(), [](auto& f) { f.pixelOffset = 1000; })},
        {"pixel offset inside the headers",
         Changed(Valid24(), [](auto& f) { f.pixelOffset = 20; })},
        {"width times height beyond any size",
         Changed(Valid24(), [](auto& f) { f.width = INT_MAX; f.height = INT_MAX; })},
        {"more pixels than the cap",
         Changed(Valid24(), [](auto& f) { f.width = 1 << 14; f.height = 1 << 13; })},
        {"large picture, little data",
         Changed(Valid24(), [](auto& f) { f.width = 4096; f.height = -4096; })},
        {"RLE8 at 4 bits", Changed(ValidRle8(), [](auto& f) { f.bitsPerPixel = 4; })},
        {"RLE4 at 8 bits", Changed(ValidRle4(), [](auto& f) { f.bitsPerPixel = 8; })},
        {"RLE8 top-down", Changed(ValidRle8(), [](auto& f) { f.height = -2; })},
        {"RLE4 top-down", Changed(ValidRle4(), [](auto& f) { f.height = -2; })},
        {"RLE without end of bitmap", Changed(ValidRle8(), [](auto& f) { f.pixels.resize(6); })},
        {"RLE ends inside a pair", Changed(ValidRle8(), [](auto& f) { f.pixels.resize(7); })},
        {"RLE delta cut off", Changed(ValidRle8(), [](auto& f) { f.pixels = {0, 2, 1}; })},
        {"RLE absolute run cut off",
         Changed(ValidRle8(), [](auto& f) { f.pixels = {0, 5, 1, 1, 1}; })},
        {"RLE absolute run without its pad",
         Changed(ValidRle8(), [](auto& f) { f.pixels = {0, 3, 1, 1, 1}; })},
        {"RLE4 absolute run cut off",
         Changed(ValidRle4(), [](auto& f) { f.pixels = {0, 6, 0x11, 0x11}; })},
        {"RLE canvas too large for its stream", Changed(ValidRle8(), [](auto& f) {
             // 16,000,000 pixels with a stream of only an end-of-line escape.
             f.width = 4000; f.height = 4000; f.pixels = {0, 1}; })},
    };
    // clang-format on
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // make runs here, so each case's bytes are built fresh just before they are checked.
        ExpectInvalid(c.make());
    }
}

TEST(BmpRefusal, LyingHeadersAreRefusedBeforeAllocating) {
    // Headers that claim millions of pixels over a few bytes of data must cost no more than
    // the data could fill.
    BmpFile uncompressed = Valid24();
    uncompressed.width = 4096;
    uncompressed.height = 4096;
    BmpFile rle = ValidRle8();
    rle.width = 4096;
    rle.height = 4096;
    for (const BmpFile& file : {uncompressed, rle}) {
        const std::vector<std::uint8_t> bytes = WriteBmp(file);
        // The probe starts after WriteBmp, so only the decoder's allocations are recorded.
        tavo::test::AllocationProbe probe;
        EXPECT_THROW(tk::DecodeBmp(bytes), tk::EInvalidGraphic);
        // Under 1 MiB, far below a buffer for the 16,777,216 pixels claimed.
        EXPECT_LT(probe.Largest(), std::size_t{1} << 20);
    }
}

}  // namespace
