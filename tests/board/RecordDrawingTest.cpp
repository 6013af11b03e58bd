// The record view as drawn: each cell as the record has it, and every text in its place with
// room to spare, measured by the lesson's own text engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/PracticeRecord.h"
#include "board/RecordDrawing.h"
#include "board/RecordViewLook.h"
#include "tests/board/BoardOnForm.h"
#include "tests/support/PixelProbe.h"
#include "toolkit/Image.h"

using namespace tk;

namespace {

// Each test draws the record view onto the board that BoardOnForm provides.
class RecordView : public ::testing::Test, protected BoardOnForm {
protected:
    // The returned reference points into the board's own picture, not a copy.
    const PixelImage& Draw(const PracticeRecord& record, const std::string& message = "") {
        DrawRecord(board, record, message);
        return board.Picture().Graphic()->Pixels();
    }
    // One ink test, shared with the probe helpers, so every count agrees on what a text pixel is.
    static bool Ink(TColor c) { return probe::IsInk(c); }
    // The runs of columns of the rectangle that hold ink, as [first, last] pairs; the gaps
    // between the characters of one text are too narrow to part it.
    static std::vector<std::pair<int, int>> InkRuns(const PixelImage& img, const TRect& r) {
        // A column with ink joins the previous run when it is at most 5 columns past that run's
        // end. Ink at 10–14, then at 19: 19−14=5, so it joins and the run becomes 10–19. Ink next
        // at 25: 25−19=6, so a new run starts.
        constexpr int kWithinText = 5;
        std::vector<std::pair<int, int>> runs;
        // r.Right is exclusive here. Each column is tested as a one-pixel-wide strip from Top to
        // Bottom.
        for (int x = r.Left; x < r.Right; ++x) {
            if (probe::Count(img, {x, r.Top, x + 1, r.Bottom}, Ink) == 0) continue;
            if (!runs.empty() && x - runs.back().second <= kWithinText)
                runs.back().second = x;
            else
                runs.push_back({x, x});
        }
        // Runs come out left to right, so the last run is the rightmost ink.
        return runs;
    }
    // A fixed time gives done pairs the same stamp on every run.
    static constexpr std::time_t kNoon = 1797134400;
};

TEST_F(RecordView, EachCellShowsHowItsPairWent) {
    PracticeRecord record;
    // (XEqualsY, Squares) is done on the first try. (Squares, XEqualsY) is done after a mistake.
    // (X0, Y0) has only a mistake, so it must still show as not yet.
    record.NoteDone(ConditionXEqualsY, ConditionSquares, LocalTimeText(kNoon));
    record.NoteWrong(ConditionSquares, ConditionXEqualsY);
    record.NoteDone(ConditionSquares, ConditionXEqualsY, LocalTimeText(kNoon));
    record.NoteWrong(ConditionX0, ConditionY0);
    const PixelImage& view = Draw(record);
    // The picture is saved so it can be looked at by eye.
    probe::SavePng(view, "record-view-cells");
    for (int p = FirstCondition; p <= LastCondition; ++p)
        for (int q = FirstCondition; q <= LastCondition; ++q) {
            const RecordCell cell = RecordCellOf(p, q);
            // A pair with itself has no cell colour of its own. The two done pairs get their own
            // colours, and every other cell, including the wrong-only one, gets kRecordNotYet.
            const TColor want = p == q                                                    ? kRecordNoPair
                                : p == ConditionXEqualsY && q == ConditionSquares ? kRecordFirstTime
                                : p == ConditionSquares && q == ConditionXEqualsY ? kRecordAfterMistakes
                                                                                  : kRecordNotYet;
            // The two corners sampled lie just inside the cell, away from any check mark.
            EXPECT_EQ(probe::At(view, cell.Left + 1, cell.Top + 1), want) << p << ", " << q;
            EXPECT_EQ(probe::At(view, cell.Left + cell.Width - 1, cell.Top + cell.Height - 1), want) << p << ", " << q;
            // The check mark of a done pair: light on the first time's green, dark on the other.
            const TRect inside{cell.Left, cell.Top, cell.Left + cell.Width, cell.Top + cell.Height};
            // Every pixel that differs from the cell's colour counts toward the mark. More than 20
            // means a mark is drawn; undone cells must stay at or under that.
            const int marked = probe::Count(view, inside, [want](TColor c) { return c != want; });
            EXPECT_EQ(marked > 20, want == kRecordFirstTime || want == kRecordAfterMistakes) << p << ", " << q;
        }
}

// Column headers stand on two rows, each reaching over its neighbours' columns: on each row the
// four headers stay apart, over the cells. Row headers keep clear of the first column of cells.
TEST_F(RecordView, HeadersStayApartAndInsideTheirColumnAndRowPlaces) {
    // An empty record, so only the headers carry ink.
    const PixelImage& view = Draw(PracticeRecord{});
    for (int row = 0; row < 2; ++row) {
        const int top = kRecordHeaderTop + row * kRecordHeaderRowHeight;
        // The band starts one row below the header row's top and spans the cell columns only.
        const auto runs = InkRuns(view, {kRecordCellsLeft, top + 1, kRecordGridRight, top + kRecordHeaderRowHeight});
        // ASSERT, because the loop below maps runs to columns by position.
        ASSERT_EQ(runs.size(), 4u) << "header row " << row;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // Row 0 holds columns 0, 2, 4, 6 and row 1 holds 1, 3, 5, 7. For example, i=2 on row 1
            // gives column 5.
            const int column = 2 * int(i) + row;
            const int centre = kRecordCellsLeft + column * kRecordCellWidth + kRecordCellWidth / 2;
            // The middle of a header's ink must lie within 3 pixels of its column's centre.
            EXPECT_LE(std::abs((runs[i].first + runs[i].second) / 2 - centre), 3) << "column " << column;
            if (i > 0) {
                // Neighbouring headers on one row keep at least 12 blank columns between them.
                EXPECT_GE(runs[i].first - runs[i - 1].second, 12) << "column " << column;
            }
        }
    }
    const TRect rowHeaders{kRecordGridLeft, kRecordCellsTop, kRecordCellsLeft, kRecordGridBottom};
    const TRect ink = probe::BoundsOf(view, rowHeaders, Ink);
    EXPECT_GE(ink.Left, kRecordGridLeft + 4);
    EXPECT_LE(ink.Right, kRecordCellsLeft - 4);
    // Starting one column right of kRecordCellsLeft leaves out the grid's left edge. With an empty
    // record, any ink in the cells would be header text spilling over.
    EXPECT_EQ(probe::Count(view, {kRecordCellsLeft + 1, kRecordCellsTop, kRecordGridRight, kRecordGridBottom}, Ink), 0)
        << "no text reaches into the cells";
}

// The title leaves room before the count, the widest count before the legend, and the legend
// ends inside the frame.
TEST_F(RecordView, TheTopRowFitsWithTheWidestCount) {
    PracticeRecord all;
    // Every pair done gives the largest count, and so the widest count text.
    for (int i = 0; i < kPairCount; ++i) all.NoteDone(PairAt(i).P, PairAt(i).Q, LocalTimeText(kNoon));
    const PixelImage& view = Draw(all);
    // Right is widened by one so that the inside's last column falls within the rectangle.
    const TRect row{kRecordInside.Left, kRecordInside.Top, kRecordInside.Right + 1, kRecordHeaderTop};
    const auto runs = InkRuns(view, row);
    ASSERT_FALSE(runs.empty());
    // Runs come in order, so each variable ends holding the last run ending before its mark; it
    // stays 0 if there is none.
    int beforeLegend = 0, beforeCount = 0;
    for (const auto& r : runs) {
        if (r.second < kRecordLegendLeft) beforeLegend = r.second;
        if (r.second < kRecordCountLeft) beforeCount = r.second;
    }
    // At least 10 blank columns between the title's end and where the count starts.
    EXPECT_GE(kRecordCountLeft - beforeCount, 10) << "the title";
    EXPECT_GE(kRecordLegendLeft - beforeLegend, 12) << DoneCountText(kPairCount);
    EXPECT_LE(runs.back().second, kRecordInside.Right - 6) << "the legend's last word";
    const TRect ink = probe::BoundsOf(view, row, Ink);
    EXPECT_GE(ink.Top, kRecordInside.Top + 2);
    // The ink stays at least 2 rows below the frame's inner top and ends above the header band.
    EXPECT_LT(ink.Bottom, kRecordHeaderTop - 1);
}

TEST_F(RecordView, AMessageFitsItsTwoLinesAndAFolderKeepsItsEnd) {
    // Drawing first and then selecting the message font makes TextWidth below measure as the
    // footer draws.
    Draw(PracticeRecord{});
    TCanvas& c = board.Canvas();
    SelectRecordMessageFont(c);
    // The message area's Right is inclusive, hence the +1.
    const int width = kRecordMessageArea.Right - kRecordMessageArea.Left + 1;
    const std::string folder = "/home/pupil/一个很长很长的文件夹名字/又一个很长很长的文件夹名字/还有更长的文件夹/Documents";
    // The text splits at \n into two lines. The second is too wide, so it is cut at its front with
    // … and keeps its end.
    const auto lines = FitRecordMessage(c, "已导出 tavo-记录-2026-12-13.csv\n在 " + folder);
    EXPECT_EQ(lines[0], "已导出 tavo-记录-2026-12-13.csv");
    EXPECT_TRUE(lines[1].starts_with("…")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("/Documents")) << lines[1];
    EXPECT_LE(c.TextWidth(lines[1]), width);
    // The cut line must also come within 20 pixels of the full width, so no more is dropped than
    // needed.
    EXPECT_GT(c.TextWidth(lines[1]), width - 20) << "cut no more than needed";
    // A second line that fits is kept whole.
    EXPECT_EQ(FitRecordMessage(c, "已导出 a.csv\n在 /home/pupil")[1], "在 /home/pupil");

    // A message without \n leaves the second line empty.
    const auto plain = FitRecordMessage(c, "记录已清除");
    EXPECT_EQ(plain[0], "记录已清除");
    EXPECT_EQ(plain[1], "");

    const PixelImage& view = Draw(PracticeRecord{}, "已导出 tavo-记录-2026-12-13.csv\n在 " + folder);
    probe::SavePng(view, "record-view-message");
    const BoardArea& a = kRecordMessageArea;
    // The footer rectangle starts one row below the footer's top and is widened by one on the
    // right and bottom.
    const TRect footer{kRecordFooter.Left, kRecordFooter.Top + 1, kRecordFooter.Right + 1, kRecordFooter.Bottom + 1};
    const TRect ink = probe::BoundsOf(view, footer, Ink);
    EXPECT_GE(ink.Left, a.Left);
    EXPECT_LE(ink.Right, a.Right + 1);
    EXPECT_GE(ink.Top, a.Top);
    EXPECT_LE(ink.Bottom, a.Bottom + 1);
    // More than 100 ink pixels from the second line's top down shows that the shortened folder
    // line was drawn.
    EXPECT_GT(probe::Count(view, {a.Left, kRecordMessageSecondTop, a.Right + 1, a.Bottom + 1}, Ink), 100)
        << "the folder's line";
}

}  // namespace
