// The pictures of the command buttons, the mode 讲解's among them, and the program's icon, as
// built into the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/MainFormGeometry.h"
#include "assets/EmbeddedAssets.h"
#include "tests/assets/PictureFiles.h"

using namespace picture_files;

namespace {

struct Button {
    const char* prefix;
    bool jpeg;
    int width, height;
    std::vector<std::string> looks;
};

const Button kButtons[] = {
    {"ysk", true, 76, 23, {"norm", "over", "down", "disable"}},
    {"qc", true, 62, 21, {"norm", "over", "down", "disable"}},
    {"help", false, 34, 17, {"norm", "over", "down"}},
    {"tc", false, 34, 17, {"norm", "over", "down"}},
    {"ct", true, kPracticeButtonBounds.Width, kPracticeButtonBounds.Height, {"norm", "over", "down", "disable"}},
    {"jl", true, kRecordButtonBounds.Width, kRecordButtonBounds.Height, {"norm", "over", "down"}},
    {"dc", true, kExportButtonBounds.Width, kExportButtonBounds.Height, {"norm", "over", "down"}},
    {"qcjl", true, kClearRecordButtonBounds.Width, kClearRecordButtonBounds.Height, {"norm", "over", "down"}},
};

std::string Name(const Button& b, const std::string& look) { return std::string(b.prefix) + "_" + look + (b.jpeg ? ".jpg" : ".bmp"); }

TEST(ButtonPictures, HaveTheirFormatAndSize) {
    for (const Button& b : kButtons) {
        for (const std::string& look : b.looks) {
            SCOPED_TRACE(Name(b, look));
            const Bytes file = Embedded(Name(b, look));
            if (b.jpeg) {
                EXPECT_TRUE(IsJpeg(file));
            } else {
                const BmpInfo info = ReadBmpInfo(file);
                EXPECT_EQ(info.bitCount, 24);
                EXPECT_EQ(info.compression, 0u);
            }
            const tk::PixelImage image = Decode(file);
            EXPECT_EQ(image.width, b.width);
            EXPECT_EQ(image.height, b.height);
        }
    }
}

TEST(ButtonPictures, GreyButtonsAreGreyInEveryPixel) {
    for (const Button& b : kButtons) {
        if (b.jpeg) continue;
        for (const std::string& look : b.looks) {
            const tk::PixelImage image = Decode(Embedded(Name(b, look)));
            for (const std::uint32_t p : image.pixels) {
                ASSERT_TRUE(Red(p) == Green(p) && Green(p) == Blue(p)) << Name(b, look) << " has colour " << std::hex << p;
            }
        }
    }
}

// Mean of the absolute channel differences; JPEG noise stays far below the threshold used.
double MeanDifference(const tk::PixelImage& a, const tk::PixelImage& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(Red(a.pixels[i]) - Red(b.pixels[i])) + std::abs(Green(a.pixels[i]) - Green(b.pixels[i])) +
               std::abs(Blue(a.pixels[i]) - Blue(b.pixels[i]));
    return sum / (3.0 * a.pixels.size());
}

TEST(ButtonPictures, TheLooksOfAButtonDifferFromEachOther) {
    for (const Button& b : kButtons) {
        for (std::size_t i = 0; i < b.looks.size(); ++i) {
            for (std::size_t j = i + 1; j < b.looks.size(); ++j) {
                const tk::PixelImage one = Decode(Embedded(Name(b, b.looks[i])));
                const tk::PixelImage other = Decode(Embedded(Name(b, b.looks[j])));
                EXPECT_GT(MeanDifference(one, other), 3.0) << Name(b, b.looks[i]) << " against " << b.looks[j];
            }
        }
    }
}

// Mean brightness of rows y0..y1 over the straight middle stretch of a pill, clear of the caption.
double RowsLuma(const tk::PixelImage& image, int y0, int y1) {
    double sum = 0;
    int count = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = image.height; x < image.width - image.height; ++x, ++count) sum += Luma(At(image, x, y));
    return sum / count;
}

// The same beside the caption, between the pill's round left end and the caption of the
// narrowest pill.
double FaceLuma(const tk::PixelImage& image, int y0, int y1) {
    double sum = 0;
    int count = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = image.height / 2 + 1; x < image.height - 2; ++x, ++count) sum += Luma(At(image, x, y));
    return sum / count;
}

TEST(ButtonPictures, PillLooksShadeAsDescribed) {
    for (const Button& b : kButtons) {
        if (!b.jpeg) continue;
        SCOPED_TRACE(b.prefix);
        const int h = b.height;
        const tk::PixelImage norm = Decode(Embedded(Name(b, "norm")));
        const tk::PixelImage over = Decode(Embedded(Name(b, "over")));
        const tk::PixelImage down = Decode(Embedded(Name(b, "down")));
        const bool disables = std::find(b.looks.begin(), b.looks.end(), "disable") != b.looks.end();
        const tk::PixelImage flat = disables ? Decode(Embedded(Name(b, "disable"))) : norm;
        // Raised: light along the top, dark at the bottom; hovered: the other way round.
        EXPECT_GT(RowsLuma(norm, 2, 3), RowsLuma(norm, h - 4, h - 3) + 30);
        EXPECT_LT(RowsLuma(over, 2, 3), RowsLuma(over, h - 4, h - 3) - 30);
        // Pressed: a dark band at the top inside the outline and a bright line at the bottom.
        EXPECT_LT(FaceLuma(down, 2, 3), FaceLuma(down, h / 2, h / 2) - 30);
        EXPECT_GT(FaceLuma(down, h - 3, h - 2), FaceLuma(down, h / 2, h / 2));
        // Disabled: an even face.
        if (disables) {
            EXPECT_NEAR(RowsLuma(flat, 2, 3), RowsLuma(flat, h - 4, h - 3), 6);
        }
        // Pale blue corners outside the pill, and the black caption in every look.
        for (const tk::PixelImage* look : {&norm, &over, &down, &flat}) {
            const std::uint32_t corner = At(*look, 0, 0);
            EXPECT_GT(Blue(corner), Red(corner) + 20);
            EXPECT_GT(Luma(corner), 180);
            int dark = 0;
            for (int y = 4; y < h - 4; ++y)
                for (int x = h; x < b.width - h; ++x) dark += Luma(At(*look, x, y)) < 60;
            EXPECT_GT(dark, 15);
        }
    }
}

// Darkest and brightest pixel in the middle of a small grey button, where its sign is.
std::pair<int, int> SignRange(const tk::PixelImage& image) {
    int darkest = 255, brightest = 0;
    for (int y = 3; y <= 13; ++y) {
        for (int x = 10; x <= 23; ++x) {
            darkest = std::min(darkest, Luma(At(image, x, y)));
            brightest = std::max(brightest, Luma(At(image, x, y)));
        }
    }
    return {darkest, brightest};
}

TEST(ButtonPictures, GreyButtonSignsAreBlackThenFadeWhenPressed) {
    for (const char* prefix : {"help", "tc"}) {
        SCOPED_TRACE(prefix);
        const std::string p = prefix;
        EXPECT_LT(SignRange(Decode(Embedded(p + "_norm.bmp"))).first, 40);
        EXPECT_LT(SignRange(Decode(Embedded(p + "_over.bmp"))).first, 60);
        EXPECT_GT(SignRange(Decode(Embedded(p + "_down.bmp"))).first, 120);
    }
    // The hovered eject sign is white inside its dark outline.
    EXPECT_GE(SignRange(Decode(Embedded("tc_over.bmp"))).second, 240);
}

TEST(Icon, IsA32By32BitmapIn16Colours) {
    const Bytes file = Embedded("mainicon.bmp");
    const BmpInfo info = ReadBmpInfo(file);
    EXPECT_EQ(info.headerSize, 40u);
    EXPECT_EQ(info.width, 32);
    EXPECT_EQ(info.height, 32);
    EXPECT_EQ(info.bitCount, 4);
    EXPECT_EQ(info.compression, 0u);
    EXPECT_TRUE(info.coloursUsed == 0 || info.coloursUsed == 16);
    // Headers, a 16-entry palette and 32 rows of 16 bytes.
    EXPECT_EQ(file.size(), 14u + 40 + 16 * 4 + 32 * 16);
}

TEST(Icon, ShowsATealDiscAndAYellowFlash) {
    const tk::PixelImage icon = Decode(Embedded("mainicon.bmp"));
    int teal = 0, yellow = 0;
    for (const std::uint32_t p : icon.pixels) {
        teal += Red(p) < 60 && Green(p) > 100 && std::abs(Green(p) - Blue(p)) < 30;
        yellow += Red(p) > 200 && Green(p) > 200 && Blue(p) < 80;
    }
    EXPECT_GT(teal, 100);
    EXPECT_GT(yellow, 60);
}

TEST(EmbeddedAssets, UnknownNamesAreRefused) {
    EXPECT_THROW(assets::Get("board"), std::out_of_range);
    EXPECT_THROW(assets::Get("ysk_picture.jpg"), std::out_of_range);
    EXPECT_THROW(assets::Get(""), std::out_of_range);
}

}  // namespace
