#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// jpeglib.h first: it brings the configuration that decides which messages jerror.h lists.
#include <jpeglib.h>
#include <jerror.h>

#include "tests/codecs/AllocationProbe.h"
#include "tests/codecs/JpegWriter.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace {

struct JpegSource {
    int width;
    int height;
    int components;
    J_COLOR_SPACE given;   // colour space of `samples`
    J_COLOR_SPACE stored;  // colour space written to the file
    bool adobeMarker;
    bool progressive;
    std::vector<std::uint8_t> samples;
};

// Writes a JPEG at full quality without chroma subsampling, so flat 8 x 8 blocks come back
// within rounding of what went in.
std::vector<std::uint8_t> EncodeJpeg(const JpegSource& source) {
    JpegWriteOptions o;
    o.width = source.width;
    o.height = source.height;
    o.components = source.components;
    o.given = source.given;
    o.stored = source.stored;
    o.adobe = source.adobeMarker;
    o.progressive = source.progressive;
    o.quality = 100;
    o.noSubsampling = true;
    return WriteJpeg(o, source.samples);
}

// A 16 x 16 picture of four flat 8 x 8 blocks, one per DCT block.
std::vector<std::uint8_t> FourBlocks(const std::vector<std::vector<std::uint8_t>>& blockColours) {
    const std::size_t components = blockColours[0].size();
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto& colour = blockColours[(y / 8) * 2 + x / 8];
            samples.insert(samples.end(), colour.begin(),
                           colour.begin() + static_cast<std::ptrdiff_t>(components));
        }
    }
    return samples;
}

// Four blocks of the colour picture, as the decoder must give them.
const std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kGrey = 0x808080;

void ExpectFourBlocks(const tk::PixelImage& image, const std::uint32_t (&blocks)[4]) {
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 16);
    ASSERT_EQ(image.pixels.size(), 256u);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t want = blocks[(y / 8) * 2 + x / 8];
            const std::uint32_t got = image.pixels[static_cast<std::size_t>(y * 16 + x)];
            EXPECT_EQ(got >> 24, 0u);
            for (int shift : {16, 8, 0}) {
                const int wantChannel = static_cast<int>((want >> shift) & 0xFF);
                const int gotChannel = static_cast<int>((got >> shift) & 0xFF);
                EXPECT_NEAR(gotChannel, wantChannel, 4)
                    << "pixel " << x << "," << y << " shift " << shift;
            }
        }
    }
}

std::vector<std::uint8_t> ColourJpeg(bool progressive = false) {
    return EncodeJpeg({16, 16, 3, JCS_RGB, JCS_YCbCr, false, progressive,
                       FourBlocks({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}})});
}

void ExpectJpegError(const std::vector<std::uint8_t>& bytes, int code) {
    try {
        tk::DecodeJpeg(bytes);
        ADD_FAILURE() << "decoded";
    } catch (const tk::EJPEG& error) {
        EXPECT_EQ(error.code(), code);
        EXPECT_EQ(std::string(error.what()), "JPEG error #" + std::to_string(code));
    }
}

TEST(JpegDecoder, DecodesColour) {
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        ExpectFourBlocks(tk::DecodeJpeg(ColourJpeg(progressive)), {kRed, kGreen, kBlue, kGrey});
    }
}

TEST(JpegDecoder, DecodesGreyToEqualChannels) {
    const std::vector<std::uint8_t> bytes =
        EncodeJpeg({16, 16, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, false, false,
                    FourBlocks({{0x20}, {0xD0}, {0x00}, {0xFF}})});
    const tk::PixelImage image = tk::DecodeJpeg(bytes);
    ExpectFourBlocks(image, {0x202020, 0xD0D0D0, 0x000000, 0xFFFFFF});
    for (std::uint32_t pixel : image.pixels) EXPECT_EQ(pixel, (pixel & 0xFF) * 0x010101u);
}

TEST(JpegDecoder, DecodesCmyk) {
    // Adobe's writers store ink inverted (255 = no ink); a file without the Adobe marker
    // stores ink amounts. Blocks: red, green, blue and white paper.
    const std::vector<std::vector<std::uint8_t>> inverted = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    const std::vector<std::vector<std::uint8_t>> ink = {
        {0, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 0, 0}, {0, 0, 0, 0}};
    struct Case {
        const char* name;
        J_COLOR_SPACE stored;
        bool adobe;
        const std::vector<std::vector<std::uint8_t>>& blocks;
    };
    const Case cases[] = {
        {"Adobe CMYK", JCS_CMYK, true, inverted},
        {"Adobe YCCK", JCS_YCCK, true, inverted},
        {"CMYK without Adobe marker", JCS_CMYK, false, ink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes =
            EncodeJpeg({16, 16, 4, JCS_CMYK, c.stored, c.adobe, false, FourBlocks(c.blocks)});
        ExpectFourBlocks(tk::DecodeJpeg(bytes), {kRed, kGreen, kBlue, 0xFFFFFF});
    }
}

TEST(JpegDecoder, RefusesBrokenData) {
    const std::vector<std::uint8_t> good = ColourJpeg();
    std::vector<std::uint8_t> half(good.begin(),
                                   good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<std::uint8_t> noEndMarker(good.begin(), good.end() - 2);
    std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 2);
    const std::string text = "not a picture";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int code;
    };
    const Case cases[] = {
        {"empty", {}, JERR_INPUT_EMPTY},
        {"text", std::vector<std::uint8_t>(text.begin(), text.end()), JERR_NO_SOI},
        {"a bitmap", {'B', 'M', 0, 0, 0, 0}, JERR_NO_SOI},
        // A cut file would otherwise come back padded with grey.
        {"cut in half", half, JWRN_JPEG_EOF},
        {"cut before the end marker", noEndMarker, JWRN_JPEG_EOF},
        {"start marker only", headerOnly, JWRN_JPEG_EOF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectJpegError(c.bytes, c.code);
    }
}

// Rewrites the picture size in the baseline frame header.
std::vector<std::uint8_t> WithSize(std::vector<std::uint8_t> bytes, unsigned width,
                                   unsigned height) {
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<std::uint8_t>(height);
            bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<std::uint8_t>(width);
            return bytes;
        }
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

TEST(JpegDecoder, RefusesHugePicturesWithoutAllocatingForThem) {
    // Beyond the pixel cap: refused from the header alone.
    ExpectJpegError(WithSize(ColourJpeg(), 65000, 65000), JERR_IMAGE_TOO_BIG);

    // Within the cap but with data for 16 x 16: the output grows with the rows decoded, so the
    // missing data is found long before 256 MiB of pixels are reserved. The scan runs into the
    // end-of-image marker, which libjpeg reports as a data segment ending early.
    const std::vector<std::uint8_t> lying = WithSize(ColourJpeg(), 8000, 8000);
    tavo::test::AllocationProbe probe;
    ExpectJpegError(lying, JWRN_HIT_MARKER);
    EXPECT_LT(probe.Largest(), std::size_t{16} << 20);
}

}  // namespace
