// The board's first picture and its background file: the program never draws the six words,
// the table or the cells, and it only hit-tests fixed rectangles, so these must stand where
// BoardGeometry.h says.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "tests/assets/PictureFiles.h"
#include "toolkit/FocusRing.h"

using namespace picture_files;

namespace {

const tk::PixelImage& Board() {
    static const tk::PixelImage board = Decode(Embedded("board.bmp"));
    return board;
}

// The picture's blocks, both ends included: the two upper areas, then each cell's heading and
// answer. Everything else is frame.
struct Block {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

std::vector<Block> Blocks() {
    std::vector<Block> blocks = {{kWorkArea.Left, kWorkArea.Top, kWorkArea.Right, kWorkArea.Bottom},
                                 {kPanelArea.Left, kPanelArea.Top, kPanelArea.Right, kPanelArea.Bottom}};
    for (const CellColumns& cell : kCellColumns) {
        blocks.push_back({cell.Left, kHeaderCellTop, cell.Right, kHeaderCellBottom});
        blocks.push_back({cell.Left, kAnswerCellTop, cell.Right, kAnswerCellBottom});
    }
    return blocks;
}

bool InSomeBlock(int x, int y) {
    static const std::vector<Block> blocks = Blocks();
    return std::any_of(blocks.begin(), blocks.end(), [&](const Block& b) { return b.Holds(x, y); });
}

// The six words of the panel, each shown inside the hit rectangle of its element.
constexpr int kPanelWords[] = {VerdictTrue,        VerdictFalse, RelationNecessary,
                               RelationSufficient, RelationBoth, RelationNeither};

// The panel's columns hold a horizontal gradient, so each column's own colour in a text-free row
// is the background to compare with.
constexpr int kReferenceRow = kPanelArea.Top + 2;

bool IsInk(int x, int y, int threshold) {
    return Distance(At(Board(), x, y), At(Board(), x, kReferenceRow)) > threshold;
}

// Between a word's rows, the hit test's edges excluded.
bool InRowsOf(int element, int y) { return BoardItems[element].Top < y && y < BoardItems[element].Bottom; }

TEST(BoardPicture, IsA24BitUncompressedBitmapOfTheBoardsSize) {
    const BmpInfo info = ReadBmpInfo(Embedded("board.bmp"));
    EXPECT_EQ(info.width, kBoardWidth);
    EXPECT_EQ(info.height, kBoardHeight);
    EXPECT_EQ(info.bitCount, 24);
    EXPECT_EQ(info.compression, 0u);
    EXPECT_EQ(Board().width, kBoardWidth);
    EXPECT_EQ(Board().height, kBoardHeight);
}

TEST(BoardPicture, PanelTextStandsOnlyOnTheWordsLines) {
    for (int y = kPanelArea.Top; y <= kPanelArea.Bottom; ++y) {
        if (std::any_of(std::begin(kPanelWords), std::end(kPanelWords), [&](int e) { return InRowsOf(e, y); })) continue;
        for (int x = kPanelArea.Left; x <= kPanelArea.Right; ++x)
            ASSERT_FALSE(IsInk(x, y, 16)) << "ink between the lines at (" << x << ", " << y << ")";
    }
}

// A word is picked up only inside its hit rectangle, so every pixel of its ink lies there, edges
// excluded. Left of the rectangle, as far as the focus ring around it reaches, stands nothing: the
// ring would cover it. The word fills its rectangle for the most part.
TEST(BoardPicture, EachWordsInkLiesInItsHitRectangle) {
    for (const int e : kPanelWords) {
        const BoardItem& hit = BoardItems[e];
        SCOPED_TRACE(hit.Caption);
        int left = kBoardWidth, right = -1, all = 0, outside = 0;
        std::string firstOutside;
        for (int y = hit.Top + 1; y < hit.Bottom; ++y) {
            for (int x = hit.Left - tk::FocusRing::Reach(); x <= kPanelArea.Right; ++x) {
                if (!IsInk(x, y, 0)) continue;
                if (!hit.Holds(x, y) && !outside++) firstOutside = std::to_string(x) + ", " + std::to_string(y);
                left = std::min(left, x);
                right = std::max(right, x);
                ++all;
            }
        }
        EXPECT_EQ(outside, 0) << "ink outside the rectangle, the first at (" << firstOutside << ")";
        ASSERT_GT(all, 50) << "no word on the line";
        EXPECT_LT(left, hit.CentreX()) << "the word starts far into its rectangle";
        EXPECT_GT(right, hit.CentreX()) << "the word ends before the middle of its rectangle";
        EXPECT_GE(right - left + 1, (hit.Right - hit.Left - 1) * 3 / 4) << "the word fills under three quarters of its rectangle";
    }
}

TEST(BoardPicture, EveryLineHasALabelBeforeItsWord) {
    for (const int e : kPanelWords) {
        const BoardItem& hit = BoardItems[e];
        int inkPixels = 0;
        for (int y = hit.Top + 1; y < hit.Bottom; ++y)
            for (int x = kPanelArea.Left; x < hit.Left - tk::FocusRing::Reach(); ++x) inkPixels += IsInk(x, y, 96);
        EXPECT_GT(inkPixels, 20) << hit.Caption;
    }
}

TEST(BoardPicture, WorkAreaIsEvenAndEmpty) {
    for (int y = kWorkArea.Top; y <= kWorkArea.Bottom; ++y)
        for (int x = kWorkArea.Left; x <= kWorkArea.Right; ++x)
            ASSERT_EQ(At(Board(), x, y), 0xF5FCFCu) << "at (" << x << ", " << y << ")";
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
    for (int i = 0; i < kSlotCount; ++i) {
        const CellColumns& cell = kCellColumns[i];
        const std::uint32_t background = At(Board(), cell.Left, kHeaderCellTop);
        EXPECT_GE(std::min({Red(background), Green(background), Blue(background)}), 230) << "cell " << i;
        int left = kBoardWidth, right = -1, top = kBoardHeight, bottom = -1;
        for (int y = kHeaderCellTop; y <= kHeaderCellBottom; ++y) {
            for (int x = cell.Left; x <= cell.Right; ++x) {
                if (Luma(At(Board(), x, y)) >= 128) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        SCOPED_TRACE("header cell " + std::to_string(i));
        ASSERT_GE(right, 0) << "no caption";
        // Clear of the cell's top and bottom, which the frame lines border.
        EXPECT_GT(top, kHeaderCellTop + 4);
        EXPECT_LT(bottom, kHeaderCellBottom - 4);
        const int middle = (cell.Left + cell.Right) / 2, width = cell.Right - cell.Left + 1;
        if (i < 2) {
            // The letters p and q stand near their narrow cells' middle.
            EXPECT_LE(std::abs((left + right) / 2 - middle), width / 8);
        } else {
            // The implications and the question fill their cells from the left.
            EXPECT_LE(left, cell.Left + width / 4);
            EXPECT_GT(right, middle + 30);
        }
    }
}

// Teal has green and blue close together, unlike the light blue of the panel beside the frame.
bool IsTeal(std::uint32_t p) { return Red(p) + 40 < Green(p) && std::abs(Green(p) - Blue(p)) <= 12; }

TEST(BoardPicture, TheFrameIsTealExactlyOutsideTheAreasAndCells) {
    for (int y = 0; y < kBoardHeight; ++y)
        for (int x = 0; x < kBoardWidth; ++x)
            ASSERT_EQ(IsTeal(At(Board(), x, y)), !InSomeBlock(x, y)) << "at (" << x << ", " << y << ")";
}

TEST(BoardPicture, FrameLinesAreBevelledDarkOutside) {
    // The picture's edges: the outermost line of each band is darker than the band's middle.
    const int leftBand = kCellColumns.front().Left, rightBand = kBoardWidth - 1 - kCellColumns.back().Right;
    const int row = (kWorkArea.Top + kWorkArea.Bottom) / 2, column = (kWorkArea.Left + kWorkArea.Right) / 2;
    EXPECT_LT(Luma(At(Board(), 0, row)), Luma(At(Board(), leftBand / 2, row)));
    EXPECT_LT(Luma(At(Board(), kBoardWidth - 1, row)), Luma(At(Board(), kBoardWidth - 1 - rightBand / 2, row)));
    EXPECT_LT(Luma(At(Board(), column, 0)), Luma(At(Board(), column, kWorkArea.Top / 2)));
}

TEST(BoardBackgroundFile, HasTheBoardsFormatAndLayout) {
    const Bytes file = BuildFile("tupian/text1.bmp");
    const BmpInfo info = ReadBmpInfo(file);
    EXPECT_EQ(info.width, kBoardWidth);
    EXPECT_EQ(info.height, kBoardHeight);
    EXPECT_EQ(info.bitCount, 24);
    EXPECT_EQ(info.compression, 0u);
    const tk::PixelImage background = Decode(file);
    ASSERT_EQ(background.pixels.size(), Board().pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < background.pixels.size(); ++i) differing += background.pixels[i] != Board().pixels[i];
    EXPECT_EQ(differing, 0u) << "the board redraws on this file and must look like its first picture";
}

}  // namespace
