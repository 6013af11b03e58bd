// Writes the seed corpora for the bitmap and JPEG fuzz targets:
//   fuzz_seedgen OUT_BMP_DIR OUT_JPEG_DIR
// Every kind of file a Windows bitmap loader meets (each header size, each depth, palettes, bit
// fields, RLE4 and RLE8, top-down, truncations, lying sizes and offsets, huge dimensions) and
// JPEGs (baseline, progressive, arithmetic, grey, CMYK, YCCK, restart markers, truncated,
// garbage). Pictures are tiny so each file stays at most a few KB.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "tests/codecs/BmpWriter.h"
#include "tests/codecs/JpegWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using tavo::test::BmpFile;
using tavo::test::EncodePicture;
using tavo::test::WriteBmp;

// Both folders are set by main before any seed is written; gCount counts every Save call, so the
// total printed at the end covers both folders and the cross-named files.
std::filesystem::path gBmpDir, gJpegDir;
int gCount = 0;

// Opening with trunc replaces a file of the same name, so running the generator again into the
// same folders overwrites the seeds instead of appending to them.
void Save(const std::filesystem::path& dir, const std::string& name, const Bytes& bytes) {
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ++gCount;
}
// The extension is added here, so the names passed in carry none and one name can serve both
// folders.
void SaveBmp(const std::string& name, const Bytes& b) { Save(gBmpDir, name + ".bmp", b); }
void SaveJpeg(const std::string& name, const Bytes& b) { Save(gJpegDir, name + ".jpg", b); }

// Writes v little-endian into four bytes already present in b: v = 0x12345678 at at = 10 gives
// bytes 10..13 = 78 56 34 12. The caller must keep at + 3 inside b, because nothing grows the
// vector.
void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A small picture with a handful of colours, so it fits every indexed depth.
tk::PixelImage Picture(int width, int height, int colours) {
    // Pixels are stored row by row, and colour index (x + 2y) mod colours shifts the pattern on
    // each row. For example, x = 3, y = 1 with 4 colours gives (3 + 2) % 4 = 1, which is 0xFFFFFF.
    // colours must be between 1 and 16: zero divides by zero, and more would index past the table.
    static const std::uint32_t kColours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                             0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF,
                                             0x808080, 0x400000, 0x004000, 0x000040,
                                             0xC0C0C0, 0x804000, 0x008040, 0x400080};
    tk::PixelImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(kColours[(x + 2 * y) % colours]);
    return image;
}

// 16-bit channels whose low bits repeat the high ones, as EncodePicture needs.
tk::PixelImage Picture16(int width, int height) {
    // Each channel is either 0 or 0xFF. Red is on in odd columns, green in odd rows, and blue is
    // always on, so x = 1, y = 0 gives 0xFF00FF.
    tk::PixelImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(((x & 1) ? 0xFF0000 : 0) | ((y & 1) ? 0x00FF00 : 0) | 0x0000FF);
    return image;
}

// The cut is clamped to the input, so a cut past the end returns the whole file: 1000 on a
// 200-byte input yields all 200 bytes.
Bytes Truncated(const Bytes& b, std::size_t size) { return Bytes(b.begin(), b.begin() + std::min(size, b.size())); }

void BitmapSeeds() {
    // Every plain depth, bottom-up and top-down, odd width so rows need padding.
    for (std::uint16_t bits : {1, 4, 8, 16, 24, 32}) {
        for (bool topDown : {false, true}) {
            // 16-bit needs Picture16's channels, and 1-bit can hold only two palette indices, so
            // it gets 2 colours; every other depth gets 4.
            const tk::PixelImage picture = bits == 16 ? Picture16(5, 3) : Picture(5, 3, bits == 1 ? 2 : 4);
            SaveBmp("info40_" + std::to_string(bits) + (topDown ? "_topdown" : "_bottomup"),
                    WriteBmp(EncodePicture(picture, bits, topDown)));
        }
    }
    // Core (OS/2 1.x) headers with 3-byte palette entries.
    for (std::uint16_t bits : {1, 4, 8, 24}) {
        // Only the header size is changed after encoding; the rest of the encoded file is written
        // as it was.
        BmpFile file = EncodePicture(Picture(3, 2, 2), bits, false);
        file.headerSize = 12;
        SaveBmp("core12_" + std::to_string(bits), WriteBmp(file));
    }
    // Every header size the loader classifies, and some it must refuse.
    for (std::uint32_t size : {16u, 20u, 24u, 36u, 40u, 52u, 56u, 64u, 108u, 124u, 0u, 11u, 13u, 65u, 200u}) {
        // Each size gets the same 3 by 2 8-bit picture, so the only difference between these seeds
        // is the header size field. Names come out as "header40_8", "header0_8" and so on.
        BmpFile file = EncodePicture(Picture(3, 2, 4), 8, false);
        file.headerSize = size;
        SaveBmp("header" + std::to_string(size) + "_8", WriteBmp(file));
    }
    // Palettes: fewer entries than the depth allows, more than it allows, an index past the table.
    {
        // This one file is saved twice and changed in place between the saves, so the second seed
        // keeps the three-entry palette and differs only in colorsUsed.
        BmpFile file = EncodePicture(Picture(4, 2, 3), 8, false);
        file.palette.resize(3);
        file.colorsUsed = 3;
        SaveBmp("palette_short_used3", WriteBmp(file));
        file.colorsUsed = 1000;
        SaveBmp("palette_colorsused_huge", WriteBmp(file));
        // The raw bytes replace the encoded pixels. A row of 4 pixels at 4 bits is 2 bytes, padded
        // to 4, so these 8 bytes make the 2 rows. Any nibble above 1, such as the F in 0x0F,
        // points past the two-entry palette.
        BmpFile four = EncodePicture(Picture(4, 2, 3), 4, false);
        four.palette.resize(2);
        four.colorsUsed = 2;
        four.pixels = {0x0F, 0xF0, 0, 0, 0xAB, 0xCD, 0, 0};
        SaveBmp("palette_index_past_table", WriteBmp(four));
        // An offset of 54 is the 14-byte file header plus a 40-byte info header, so the pixels are
        // declared to start right where a palette would begin.
        BmpFile missing = EncodePicture(Picture(4, 2, 3), 8, false);
        missing.palette.clear();
        missing.pixelOffset = 54;
        SaveBmp("palette_missing", WriteBmp(missing));
    }
    // Bit fields at 16 and 32 bits, in a 40-byte header (masks after it) and in larger ones.
    struct Masks { const char* name; std::uint16_t bits; std::uint32_t compression; std::vector<std::uint32_t> masks; };
    const Masks maskCases[] = {
        {"bitfields16_565", 16, 3, {0xF800, 0x07E0, 0x001F}},
        {"bitfields16_555", 16, 3, {0x7C00, 0x03E0, 0x001F}},
        {"bitfields16_444", 16, 3, {0x0F00, 0x00F0, 0x000F}},
        {"bitfields32_8888", 32, 3, {0xFF0000, 0x00FF00, 0x0000FF}},
        {"bitfields32_101010", 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}},
        {"bitfields32_bgr", 32, 3, {0x000000FF, 0x0000FF00, 0x00FF0000}},
        {"bitfields32_onebit", 32, 3, {0x80000000, 0x40000000, 0x00000001}},
        {"alphabitfields32", 32, 6, {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000}},
        {"bitfields_zero_mask", 16, 3, {0, 0x03E0, 0x001F}},
        {"bitfields_gappy_mask", 16, 3, {0x7C01, 0x03E0, 0x001E}},
        {"bitfields_mask_past_depth", 16, 3, {0x1F0000, 0x03E0, 0x001F}},
        {"bitfields_overlap", 32, 3, {0xFFFF00, 0x00FFFF, 0xFFFFFF}},
        {"bitfields_on_24bit", 24, 3, {0xFF0000, 0x00FF00, 0x0000FF}},
        {"bitfields_on_8bit", 8, 3, {0xE0, 0x1C, 0x03}},
    };
    for (const Masks& m : maskCases) {
        for (std::uint32_t headerSize : {40u, 56u, 124u}) {
            const tk::PixelImage picture = m.bits == 16 ? Picture16(3, 2) : Picture(3, 2, 4);
            // The masks and compression come from the case, while the pixels come from a normal
            // encode at the case's depth. The pixel data therefore need not agree with the masks.
            BmpFile file = EncodePicture(picture, m.bits == 8 ? 8 : (m.bits == 16 ? 16 : m.bits), false);
            file.headerSize = headerSize;
            file.compression = m.compression;
            file.masks = m.masks;
            // A 40-byte header has room for only three masks after it, so the alpha mask of the
            // one four-mask case is dropped at that size.
            if (headerSize == 40 && m.masks.size() > 3) file.masks.resize(3);
            SaveBmp(std::string(m.name) + "_h" + std::to_string(headerSize), WriteBmp(file));
        }
    }
    // Bit fields cut off before the masks end.
    {
        // The default BmpFile fields are used, with only one of the three masks that bit-field
        // compression reads.
        BmpFile file;
        file.bitsPerPixel = 16;
        file.compression = 3;
        file.masks = {0xF800};
        SaveBmp("bitfields_masks_truncated", WriteBmp(file));
    }
    // Run-length streams.
    struct Rle { const char* name; std::uint16_t bits; int width, height; Bytes stream; };
    const Rle rleCases[] = {
        {"rle8_runs_eol", 8, 4, 3, {3, 1, 0, 0, 4, 2, 0, 0, 2, 3, 0, 1}},
        {"rle8_delta", 8, 4, 3, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}},
        {"rle8_absolute_odd", 8, 4, 2, {0, 3, 5, 6, 7, 0, 1, 8, 0, 1}},
        {"rle8_absolute_even", 8, 4, 2, {0, 4, 1, 2, 3, 4, 0, 1}},
        {"rle8_run_past_row", 8, 2, 2, {200, 1, 0, 0, 0, 1}},
        {"rle8_rows_past_top", 8, 2, 2, {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1}},
        {"rle8_delta_far", 8, 4, 4, {0, 2, 255, 255, 1, 1, 0, 1}},
        {"rle8_no_end", 8, 4, 2, {4, 1, 0, 0, 4, 2}},
        {"rle8_cut_in_delta", 8, 4, 2, {0, 2, 1}},
        {"rle8_cut_in_absolute", 8, 4, 2, {0, 6, 1, 2}},
        {"rle8_empty", 8, 4, 2, {}},
        {"rle8_only_end", 8, 4, 2, {0, 1}},
        {"rle4_runs", 4, 5, 2, {5, 0x12, 0, 0, 4, 0x34, 0, 1}},
        {"rle4_absolute_odd", 4, 5, 2, {0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 0, 1}},
        {"rle4_absolute_pad", 4, 3, 1, {0, 3, 0xAB, 0xC0, 0, 1}},
        {"rle4_delta", 4, 4, 4, {0, 2, 1, 2, 2, 0xFF, 0, 1}},
        {"rle4_no_end", 4, 4, 2, {4, 0x12}},
        {"rle4_cut_in_absolute", 4, 8, 1, {0, 8, 0x12}},
    };
    for (const Rle& r : rleCases) {
        // The case's byte stream becomes the pixel data exactly as written. Compression 1 is used
        // for 8-bit and 2 for 4-bit, matching the run-length kind the name gives.
        BmpFile file;
        file.width = r.width;
        file.height = r.height;
        file.bitsPerPixel = r.bits;
        file.compression = r.bits == 8 ? 1 : 2;
        // The palette is full for the depth, 16 or 256 entries, with a different value for each
        // index; i = 17 gives 0x101010 * 1 + 17 = 0x101021.
        for (std::uint32_t i = 0; i < (1u << r.bits); ++i) file.palette.push_back(0x101010u * (i % 16) + i);
        file.pixels = r.stream;
        SaveBmp(r.name, WriteBmp(file));
        // Only these two streams also get top-down and wrong-depth variants.
        if (std::string(r.name) == "rle8_runs_eol" || std::string(r.name) == "rle4_runs") {
            file.height = -r.height;  // run-length data is only defined bottom-up
            SaveBmp(std::string(r.name) + "_topdown", WriteBmp(file));
            // The height is restored before the depth is swapped, so the wrong-depth seed is
            // bottom-up. It also keeps the palette sized for the original depth.
            file.height = r.height;
            file.bitsPerPixel = r.bits == 8 ? 4 : 8;  // compression that does not match the depth
            SaveBmp(std::string(r.name) + "_wrong_depth", WriteBmp(file));
        }
    }
    // A run-length header claiming a huge picture over a tiny stream, and one just under the bound.
    {
        // The header claims 8192 by 8192 at 8 bits, which is 64 MiB of pixels, while the stream is
        // only 2 bytes.
        BmpFile file;
        file.width = 8192;
        file.height = 8192;
        file.bitsPerPixel = 8;
        file.compression = 1;
        file.palette.assign(256, 0x123456);
        file.pixels = {0, 1};
        SaveBmp("rle8_huge_claim", WriteBmp(file));
        // The same file object is reused, keeping its 256-entry palette.
        file.width = 300;
        file.height = 300;
        file.pixels = {0, 2, 255, 255, 0, 2, 255, 255, 0, 1};
        // 170 two-byte pairs are put in front of the 10-byte stream, giving 350 bytes in all.
        for (int i = 0; i < 170; ++i) file.pixels.insert(file.pixels.begin(), {0, 0});
        SaveBmp("rle8_escapes_only", WriteBmp(file));
    }
    // Unsupported compressions and depths, bad planes, impossible dimensions.
    struct Header { const char* name; std::int32_t width, height; std::uint16_t planes, bits; std::uint32_t compression; };
    const Header headers[] = {
        {"compression_jpeg", 2, 2, 1, 24, 4},       {"compression_png", 2, 2, 1, 24, 5},
        {"compression_cmyk", 2, 2, 1, 32, 11},      {"compression_huge", 2, 2, 1, 24, 0xFFFFFFFF},
        {"depth0", 2, 2, 1, 0, 0},                  {"depth2", 2, 2, 1, 2, 0},
        {"depth64", 2, 2, 1, 64, 0},                {"depth65535", 2, 2, 1, 65535, 0},
        {"planes0", 2, 2, 0, 24, 0},                {"planes2", 2, 2, 2, 24, 0},
        {"width0", 0, 2, 1, 24, 0},                 {"width_negative", -2, 2, 1, 24, 0},
        {"height0", 2, 0, 1, 24, 0},                {"height_int_min", 2, INT32_MIN, 1, 24, 0},
        {"huge_100000x100000", 100000, 100000, 1, 24, 0},
        {"huge_8192x8192", 8192, 8192, 1, 24, 0},   {"huge_8193x8192", 8193, 8192, 1, 1, 0},
        {"huge_width_max", INT32_MAX, 1, 1, 32, 0}, {"huge_height_max", 1, INT32_MAX, 1, 32, 0},
        {"huge_topdown_max", 1, -INT32_MAX, 1, 1, 0},
        {"wide_1bit_row", 65536, 1, 1, 1, 0},
    };
    for (const Header& h : headers) {
        // Each case writes the same 16 bytes of 0x5A as pixel data, whatever size its header
        // claims, so most of these files hold far fewer pixels than their dimensions call for.
        BmpFile file;
        file.width = h.width;
        file.height = h.height;
        file.planes = h.planes;
        file.bitsPerPixel = h.bits;
        file.compression = h.compression;
        // Depths 1 to 8 get a full grey palette of 2^bits entries, so depth 2 gets 4. Depth 0 and
        // deeper depths get none.
        if (h.bits <= 8 && h.bits > 0) file.palette.assign(std::size_t{1} << h.bits, 0x808080);
        file.pixels.assign(16, 0x5A);
        SaveBmp(h.name, WriteBmp(file));
    }
    // Lying offsets and sizes.
    {
        // A valid 24-bit file from which every lying offset and size below is made by patching one
        // field.
        const BmpFile good = EncodePicture(Picture(5, 3, 4), 24, false);
        const Bytes bytes = WriteBmp(good);
        // The offset list includes the exact file size and one past it, so the pixel data would
        // begin at or beyond the end of the file.
        for (std::uint32_t offset : {0u, 13u, 14u, 53u, 55u, static_cast<std::uint32_t>(bytes.size()),
                                     static_cast<std::uint32_t>(bytes.size()) + 1, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
            Bytes lie = bytes;
            // Bytes 10..13 of the file header hold the offset of the pixel data.
            PutU32(lie, 10, offset);
            SaveBmp("offset_" + std::to_string(offset), lie);
        }
        for (std::uint32_t fileSize : {0u, 1u, 0xFFFFFFFFu}) {
            Bytes lie = bytes;
            // Bytes 2..5 of the file header hold the declared file size.
            PutU32(lie, 2, fileSize);
            SaveBmp("filesize_" + std::to_string(fileSize), lie);
        }
        BmpFile gap = good;
        gap.gap = 6;
        SaveBmp("gap_before_pixels", WriteBmp(gap));
        // Truncated at every interesting point: inside the file header, the info header, the
        // palette, the first row, the last row.
        const Bytes indexed = WriteBmp(EncodePicture(Picture(5, 3, 4), 8, false));
        // A cut at or past the end would copy the whole file, so those cuts are skipped and not
        // saved.
        for (std::size_t cut : {0u, 1u, 2u, 13u, 14u, 17u, 18u, 30u, 53u, 54u, 60u, 1000u, 1078u, 1080u}) {
            if (cut < indexed.size()) SaveBmp("truncated8_at" + std::to_string(cut), Truncated(indexed, cut));
        }
        // These cuts are not guarded; Truncated's clamp would save a cut past the end as the whole
        // file.
        for (std::size_t cut : {20u, 54u, 60u}) SaveBmp("truncated24_at" + std::to_string(cut), Truncated(bytes, cut));
        SaveBmp("truncated24_last_byte", Truncated(bytes, bytes.size() - 1));
        // 64 bytes of 0xAA are appended after a complete, valid file.
        Bytes extra = bytes;
        extra.resize(extra.size() + 64, 0xAA);
        SaveBmp("trailing_bytes", extra);
    }
    // Not a bitmap at all.
    SaveBmp("empty", {});
    SaveBmp("only_BM", {'B', 'M'});
    // An 18-byte file with a different second magic byte.
    SaveBmp("magic_BA", {'B', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0});
    SaveBmp("text", Bytes{'h', 'e', 'l', 'l', 'o', '\n'});
    {
        // Bytes come from a fixed-seed linear congruential step, taking bits 16..23 of each state,
        // so every run writes the same file. The magic is then written over the first two bytes.
        Bytes garbage(512);
        std::uint32_t seed = 12345;
        for (auto& b : garbage) { seed = seed * 1103515245 + 12345; b = static_cast<std::uint8_t>(seed >> 16); }
        garbage[0] = 'B';
        garbage[1] = 'M';
        SaveBmp("garbage_after_BM", garbage);
    }
}

struct JpegOptions {
    // The defaults describe a 16 by 16 RGB input stored as YCbCr with a JFIF marker. The first
    // component has 2 by 2 sampling, which the seed name baseline_420 reflects.
    int width = 16, height = 16;
    int components = 3;
    J_COLOR_SPACE in = JCS_RGB;
    J_COLOR_SPACE jpegSpace = JCS_YCbCr;
    bool progressive = false;
    bool arithmetic = false;
    bool optimize = false;
    int restartRows = 0;
    int quality = 75;
    int hSamp = 2, vSamp = 2;  // of the first component
    bool writeJfif = true;
    bool writeAdobe = false;
};

// The options are copied field by field into the writer's own options. The samples are interleaved
// per pixel.
Bytes EncodeJpeg(const JpegOptions& o) {
    JpegWriteOptions w;
    w.width = o.width;
    w.height = o.height;
    w.components = o.components;
    w.given = o.in;
    w.stored = o.jpegSpace;
    w.quality = o.quality;
    w.hSamp = o.hSamp;
    w.vSamp = o.vSamp;
    w.progressive = o.progressive;
    w.arithmetic = o.arithmetic;
    w.optimize = o.optimize;
    w.restartRows = o.restartRows;
    w.jfif = o.writeJfif;
    w.adobe = o.writeAdobe;
    w.comment = "tavo fuzz seed";
    // A diagonal pattern, so that every block holds detail to code.
    Bytes samples(static_cast<std::size_t>(o.width * o.height * o.components));
    // Sample (x, y, c) is (37x + 11y + 80c) mod 256; for example, x = 1, y = 0, c = 1 gives 117.
    for (int y = 0; y < o.height; ++y)
        for (int x = 0; x < o.width; ++x)
            for (int c = 0; c < o.components; ++c)
                samples[static_cast<std::size_t>((y * o.width + x) * o.components + c)] =
                    static_cast<std::uint8_t>((x * 37 + y * 11 + c * 80) & 0xFF);
    return WriteJpeg(w, samples);
}

// Where the first marker `code` (0xC0 for SOF0 ...) starts, or 0.
std::size_t FindMarker(const Bytes& b, std::uint8_t code) {
    // The search starts at 2 to skip the start-of-image marker. A result of 0 therefore can only
    // mean that no match was found.
    for (std::size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == code) return i;
    return 0;
}

void JpegSeeds() {
    JpegOptions base;
    // The baseline and progressive encodings are kept as the bases for the truncated and patched
    // seeds below.
    const Bytes baseline = EncodeJpeg(base);
    SaveJpeg("baseline_420", baseline);
    { JpegOptions o; o.hSamp = 1; o.vSamp = 1; SaveJpeg("baseline_444", EncodeJpeg(o)); }
    { JpegOptions o; o.hSamp = 2; o.vSamp = 1; o.width = 13; o.height = 7; SaveJpeg("baseline_422_odd", EncodeJpeg(o)); }
    { JpegOptions o; o.width = 1; o.height = 1; SaveJpeg("baseline_1x1", EncodeJpeg(o)); }
    { JpegOptions o; o.optimize = true; SaveJpeg("baseline_optimized", EncodeJpeg(o)); }
    { JpegOptions o; o.restartRows = 1; SaveJpeg("baseline_restarts", EncodeJpeg(o)); }
    { JpegOptions o; o.quality = 100; o.width = 8; o.height = 8; SaveJpeg("baseline_q100", EncodeJpeg(o)); }
    { JpegOptions o; o.jpegSpace = JCS_RGB; o.writeJfif = false; o.writeAdobe = true; SaveJpeg("rgb_adobe", EncodeJpeg(o)); }
    const Bytes progressive = [] { JpegOptions o; o.progressive = true; return EncodeJpeg(o); }();
    SaveJpeg("progressive", progressive);
    { JpegOptions o; o.progressive = true; o.components = 1; o.in = JCS_GRAYSCALE; o.jpegSpace = JCS_GRAYSCALE; SaveJpeg("progressive_grey", EncodeJpeg(o)); }
#ifdef C_ARITH_CODING_SUPPORTED
    { JpegOptions o; o.arithmetic = true; SaveJpeg("arithmetic", EncodeJpeg(o)); }
    { JpegOptions o; o.arithmetic = true; o.progressive = true; SaveJpeg("arithmetic_progressive", EncodeJpeg(o)); }
#endif
    { JpegOptions o; o.components = 1; o.in = JCS_GRAYSCALE; o.jpegSpace = JCS_GRAYSCALE; SaveJpeg("grey", EncodeJpeg(o)); }
    {
        JpegOptions o; o.components = 4; o.in = JCS_CMYK; o.jpegSpace = JCS_CMYK; o.writeJfif = false; o.writeAdobe = true;
        SaveJpeg("cmyk_adobe", EncodeJpeg(o));
        o.writeAdobe = false;
        SaveJpeg("cmyk_plain", EncodeJpeg(o));
        o.jpegSpace = JCS_YCCK; o.writeAdobe = true;
        SaveJpeg("ycck_adobe", EncodeJpeg(o));
    }
    // Truncated at several points: inside the markers, in the frame header, in the scan.
    for (std::size_t cut : {0u, 1u, 2u, 3u, 20u, 100u, 200u}) SaveJpeg("truncated_at" + std::to_string(cut), Truncated(baseline, cut));
    SaveJpeg("truncated_half", Truncated(baseline, baseline.size() / 2));
    // Two bytes are dropped, which removes the end-of-image marker that closes a complete file.
    SaveJpeg("truncated_no_eoi", Truncated(baseline, baseline.size() - 2));
    SaveJpeg("progressive_truncated_half", Truncated(progressive, progressive.size() / 2));
    SaveJpeg("progressive_truncated_late", Truncated(progressive, progressive.size() - 20));
    // Corrupt entropy data, and huge or zero dimensions in the frame header.
    {
        Bytes corrupt = baseline;
        const std::size_t sos = FindMarker(corrupt, 0xDA);
        // Every seventh byte is flipped, starting 20 bytes after the scan marker and stopping
        // before the last two bytes, so the end marker stays intact.
        for (std::size_t i = sos + 20; i < corrupt.size() - 2; i += 7) corrupt[i] ^= 0x5A;
        SaveJpeg("corrupt_scan", corrupt);
        const std::size_t sof = FindMarker(baseline, 0xC0);
        auto withSize = [&](unsigned w, unsigned h) {
            Bytes b = baseline;
            // Byte sof + 4 is the sample precision, sof + 5..6 the height, sof + 7..8 the width
            // and sof + 9 the component count, all big-endian. For example, 8192 is written as
            // 0x20 0x00.
            b[sof + 5] = static_cast<std::uint8_t>(h >> 8); b[sof + 6] = static_cast<std::uint8_t>(h);
            b[sof + 7] = static_cast<std::uint8_t>(w >> 8); b[sof + 8] = static_cast<std::uint8_t>(w);
            return b;
        };
        SaveJpeg("sof_65535x65535", withSize(65535, 65535));
        SaveJpeg("sof_8192x8192", withSize(8192, 8192));
        SaveJpeg("sof_65535x1", withSize(65535, 1));
        SaveJpeg("sof_0x16", withSize(0, 16));
        SaveJpeg("sof_16x0", withSize(16, 0));
        Bytes p = progressive;
        const std::size_t psof = FindMarker(p, 0xC2);
        // The same height and width patch as withSize, applied to the progressive frame header:
        // 8192 by 8192.
        p[psof + 5] = 0x20; p[psof + 6] = 0x00; p[psof + 7] = 0x20; p[psof + 8] = 0x00;
        SaveJpeg("progressive_8192x8192", p);
        Bytes twelve = baseline;
        twelve[sof + 4] = 12;  // 12-bit precision
        SaveJpeg("sof_precision12", twelve);
        Bytes comps = baseline;
        // The frame header still holds entries for only the three components it was encoded with.
        comps[sof + 9] = 5;  // more components than the frame holds
        SaveJpeg("sof_components5", comps);
    }
    SaveJpeg("empty", {});
    SaveJpeg("soi_only", {0xFF, 0xD8});
    SaveJpeg("soi_eoi", {0xFF, 0xD8, 0xFF, 0xD9});
    SaveJpeg("text", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g', '\n'});
    {
        Bytes garbage(600);
        std::uint32_t seed = 999;
        for (auto& b : garbage) { seed = seed * 1103515245 + 12345; b = static_cast<std::uint8_t>(seed >> 16); }
        // The same fixed-seed generator as the bitmap garbage, but with seed 999. The first three
        // bytes then make a start marker followed by the start of another marker.
        garbage[0] = 0xFF; garbage[1] = 0xD8; garbage[2] = 0xFF;
        SaveJpeg("garbage_after_soi", garbage);
    }
    // A bitmap named .jpg, as a swapped data file would be.
    SaveJpeg("bitmap_named_jpg", WriteBmp(EncodePicture(Picture(5, 3, 4), 24, false)));
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly two folder arguments are required; any other count prints usage and returns 2.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BMP_DIR JPEG_DIR\n", argv[0]);
        return 2;
    }
    gBmpDir = argv[1];
    gJpegDir = argv[2];
    // The folders are created first, because Save opens files inside them; folders that already
    // exist are accepted.
    std::filesystem::create_directories(gBmpDir);
    std::filesystem::create_directories(gJpegDir);
    BitmapSeeds();
    // A JPEG named .bmp.
    SaveBmp("jpeg_named_bmp", EncodeJpeg(JpegOptions{}));
    JpegSeeds();
    std::printf("wrote %d seed files\n", gCount);
    return 0;
}
