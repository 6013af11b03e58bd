// The board's first picture and its background file: the program never draws the six words,
// the table or the cells, and it only hit-tests fixed rectangles, so these must be in place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "board/BoardGeometry.h"
#include "tests/assets/PictureFiles.h"

using namespace picture_files;

namespace {

const tk::PixelImage& Board() {
    static const tk::PixelImage board = Decode(Embedded("board.bmp"));
    return board;
}

struct Word {
    int element;
    // Where the ink should be, ends included.
    int inkLeft, inkRight, inkTop, inkBottom;
    // The two longest phrases run past their rectangles' right edge by up to this much.
    int overhang = 0;
};

const Word kWords[] = {
    {VerdictTrue, 468, 514, 15, 29},
    {VerdictFalse, 464, 511, 45, 59},
    {RelationNecessary, 465, 576, 75, 89, 18},
    {RelationSufficient, 464, 575, 105, 119, 18},
    {RelationBoth, 461, 524, 135, 149},
    {RelationNeither, 462, 623, 165, 179},
};

// The word's hit rectangle, edges excluded, and its caption.
const BoardItem& Hit(const Word& w) { return BoardItems[w.element]; }

// Panel columns hold a horizontal gradient, so each column's own colour in a text-free row
// is the background to compare with.
constexpr int kPanelLeft = 415, kPanelRight = 634, kPanelTop = 4, kPanelBottom = 222;
constexpr int kReferenceRow = 6;

bool IsInk(int x, int y, int threshold) {
    return Distance(At(Board(), x, y), At(Board(), x, kReferenceRow)) > threshold;
}

bool InWordArea(const Word& w, int x, int y) {
    const int lastColumn = Hit(w).Right - 1 + w.overhang;
    return x >= Hit(w).Left && x <= lastColumn && y > Hit(w).Top && y < Hit(w).Bottom;
}

TEST(BoardPicture, IsA24BitUncompressedBitmapOfTheBoardsSize) {
    const BmpInfo info = ReadBmpInfo(Embedded("board.bmp"));
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 336);
    EXPECT_EQ(info.bitCount, 24);
    EXPECT_EQ(info.compression, 0u);
    EXPECT_EQ(Board().width, 640);
    EXPECT_EQ(Board().height, 336);
}

TEST(BoardPicture, PanelTextStaysInTheLabelColumnsOrInsideAWordsHitRectangle) {
    const int threshold = 16;
    for (int y = kPanelTop; y <= kPanelBottom; ++y) {
        for (int x = kPanelLeft; x <= kPanelRight; ++x) {
            if (!IsInk(x, y, threshold)) continue;
            const bool label = x >= 432 && x <= 455;
            const bool word = std::any_of(std::begin(kWords), std::end(kWords),
                                          [&](const Word& w) { return InWordArea(w, x, y); });
            EXPECT_TRUE(label || word) << "stray ink at (" << x << ", " << y << ")";
        }
    }
}

TEST(BoardPicture, EachWordsInkSpansItsPlace) {
    const int threshold = 96;
    for (const Word& w : kWords) {
        int left = 9999, right = -1, top = 9999, bottom = -1;
        for (int y = Hit(w).Top + 1; y < Hit(w).Bottom; ++y) {
            for (int x = 456; x <= kPanelRight; ++x) {
                if (!IsInk(x, y, threshold)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        SCOPED_TRACE(Hit(w).Caption);
        ASSERT_GE(right, 0) << "no ink found";
        EXPECT_NEAR(left, w.inkLeft, 2);
        EXPECT_NEAR(right, w.inkRight, 2);
        EXPECT_NEAR(top, w.inkTop, 2);
        EXPECT_NEAR(bottom, w.inkBottom, 2);
    }
}

TEST(BoardPicture, EveryLineHasALabelBeforeItsWord) {
    for (const Word& w : kWords) {
        int inkPixels = 0;
        for (int y = Hit(w).Top + 1; y < Hit(w).Bottom; ++y)
            for (int x = 432; x <= 455; ++x) inkPixels += IsInk(x, y, 96);
        EXPECT_GT(inkPixels, 20) << Hit(w).Caption;
    }
}

TEST(BoardPicture, WorkAreaIsEvenAndEmpty) {
    for (int y = 4; y <= 222; ++y)
        for (int x = 5; x <= 409; ++x) ASSERT_EQ(At(Board(), x, y), 0xF5FCFCu) << "at (" << x << ", " << y << ")";
}

TEST(BoardPicture, AnswerCellsAreEmptyAndNearWhite) {
    for (int i = 0; i < kSlotCount; ++i) {
        const CellColumns& cell = kCellColumns[i];
        const std::uint32_t colour = At(Board(), cell.Left, kAnswerCellTop);
        EXPECT_GE(std::min({Red(colour), Green(colour), Blue(colour)}), 235) << "cell " << i;
        for (int y = kAnswerCellTop; y <= kAnswerCellBottom; ++y)
            for (int x = cell.Left; x <= cell.Right; ++x)
                ASSERT_EQ(At(Board(), x, y), colour) << "cell " << i << " at (" << x << ", " << y << ")";
    }
}

TEST(BoardPicture, HeaderCellsAreNearWhiteWithCaptions) {
    // The first two captions stand at fixed columns; the others start near their cell's left.
    const struct { int inkLeft, inkRight; } expected[5] = {{34, 42}, {124, 131}, {161, 200}, {326, 365}, {490, 520}};
    for (int i = 0; i < kSlotCount; ++i) {
        const CellColumns& cell = kCellColumns[i];
        const std::uint32_t background = At(Board(), cell.Left, kHeaderCellTop);
        EXPECT_GE(std::min({Red(background), Green(background), Blue(background)}), 230) << "cell " << i;
        int left = 9999, right = -1;
        for (int y = kHeaderCellTop; y <= kHeaderCellBottom; ++y) {
            for (int x = cell.Left; x <= cell.Right; ++x) {
                if (Luma(At(Board(), x, y)) >= 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        SCOPED_TRACE("header cell " + std::to_string(i));
        ASSERT_GE(right, 0) << "no caption";
        if (i < 2) {
            EXPECT_NEAR(left, expected[i].inkLeft, 1);
            EXPECT_NEAR(right, expected[i].inkRight, 1);
        } else {
            EXPECT_GE(left, expected[i].inkLeft);
            EXPECT_LE(left, expected[i].inkRight);
            // Filling the cell: the caption reaches well past its middle.
            EXPECT_GT(right, (cell.Left + cell.Right) / 2 + 30);
        }
    }
}

// Teal has green and blue close together, unlike the light blue of the panel beside the frame.
bool IsTeal(std::uint32_t p) { return Red(p) + 40 < Green(p) && std::abs(Green(p) - Blue(p)) <= 12; }

TEST(BoardPicture, FrameLinesAreTealBandsFivePixelsWideWhereTheTableNeedsThem) {
    struct Band { int x0, x1, y0, y1; };
    const Band bands[] = {
        {0, 4, 0, 335}, {635, 639, 0, 335}, {0, 639, 0, 3}, {0, 639, 333, 335},
        {0, 639, 223, 227}, {0, 639, 270, 274}, {410, 414, 4, 222},
        {78, 82, 228, 332}, {156, 160, 228, 332}, {321, 325, 228, 332}, {485, 489, 228, 332},
    };
    for (const Band& b : bands) {
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                ASSERT_TRUE(IsTeal(At(Board(), x, y))) << "at (" << x << ", " << y << ")";
    }
    // The bevel: the outermost line is darker than the middle of the band.
    EXPECT_LT(Luma(At(Board(), 0, 100)), Luma(At(Board(), 2, 100)));
    EXPECT_LT(Luma(At(Board(), 639, 100)), Luma(At(Board(), 637, 100)));
    EXPECT_LT(Luma(At(Board(), 300, 0)), Luma(At(Board(), 300, 2)));
    // Right beside each band the cells begin.
    for (const auto& [x, y] : {std::pair{409, 100}, {415, 100}, {77, 300}, {83, 300}, {155, 250}, {161, 250},
                               {320, 300}, {326, 300}, {484, 250}, {490, 250}, {300, 222}, {300, 228}, {300, 269},
                               {300, 275}, {300, 332}, {5, 300}, {634, 300}, {300, 4}})
        EXPECT_FALSE(IsTeal(At(Board(), x, y))) << "at (" << x << ", " << y << ")";
}

TEST(BoardBackgroundFile, HasTheBoardsFormatAndLayout) {
    const Bytes file = BuildFile("tupian/text1.bmp");
    const BmpInfo info = ReadBmpInfo(file);
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 336);
    EXPECT_EQ(info.bitCount, 24);
    EXPECT_EQ(info.compression, 0u);
    const tk::PixelImage background = Decode(file);
    ASSERT_EQ(background.pixels.size(), Board().pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < background.pixels.size(); ++i) differing += background.pixels[i] != Board().pixels[i];
    EXPECT_EQ(differing, 0u) << "the board redraws on this file and must look like its first picture";
}

}  // namespace
