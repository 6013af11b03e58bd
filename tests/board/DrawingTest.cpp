/*
 * Checks the board's drawing by reading back the pixels of the board image rather than the drawing
 * calls. The fixture reloads the board picture before each test. It keeps an ExerciseState s that
 * tests fill with Put. Redraw pushes that state through a short-lived Exercise so the board is
 * painted from it, and copies the model's state back so a test can also check stage changes.
 * Measurements come from probe bounds and counts of ink or red pixels, inside rectangles built
 * from BoardItems, with rows such as 280..330 picked as bands of a slot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/BoardDrawing.h"
#include "board/Exercise.h"
#include "tests/board/BoardOnForm.h"
#include "tests/support/PixelProbe.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

using namespace tk;
using probe::IsInk;
using probe::IsRed;

namespace {

// The rows top..bottom of a slot's columns.
TRect Band(int slot, int top, int bottom) { return {BoardItems[slot].Left, top, BoardItems[slot].Right, bottom}; }

// The board image and its form come from BoardOnForm. The state s stays in the fixture between
// Redraw calls, so one test can change a flag, redraw and compare.
class BoardDrawing : public ::testing::Test, protected BoardOnForm {
protected:
    // Each test starts from the board picture as loaded from disk, so drawing left by an earlier
    // test cannot leak into the next.
    void SetUp() override { ReloadBoard(board, BoardFile()); }

    // This is a reference into the current graphic's pixel store. It is read after each drawing
    // call, not kept across calls.
    const PixelImage& Pixels() { return board.Picture().Graphic()->Pixels(); }
    // Turns a BoardItem's four edges into a TRect in the same left, top, right, bottom order.
    TRect Rect(int i) const { return {BoardItems[i].Left, BoardItems[i].Top, BoardItems[i].Right, BoardItems[i].Bottom}; }
    // Only changes the state. Nothing is drawn until Redraw hands s to a model.
    void Put(int slot, int element) {
        s.Slot(slot).Filled = true;
        s.Slot(slot).Content = element;
    }
    // The ink of a cell's inside, away from its frame.
    TRect InkIn(int slot, int top, int bottom) {
        // Two pixels are trimmed from each side of the slot's columns so the cell frame is not
        // counted as ink. The rows come from the caller.
        const BoardItem& r = BoardItems[slot];
        return probe::BoundsOf(Pixels(), {r.Left + 2, top, r.Right - 2, bottom}, [](TColor c) { return IsInk(c); });
    }
    // Lets go of a drag of an element the stage allows, on empty board: the release stores
    // nothing and redraws the board, as every release does.
    void Redraw() {
        // A default state has stage 0, before the palette, where the element table allows no drag.
        ASSERT_GE(s.Stage, 1) << "a stage in which something can be dragged";
        Exercise model(board, BoardFile(), s);
        // The element is one the stage lets move, judged by the keyboard targets the model
        // reports: 8 is a condition at stage 1, 1 is a verdict word at stage 3, and 3 is a
        // relation phrase otherwise. Releasing at (300, 200) over empty board refuses the drop, so
        // no slot changes, but the release still repaints the board from the state.
        model.TakeUp(s.Stage == 1 ? 8 : s.Stage == 3 ? 1 : 3, 0, 0);
        model.Release(mbLeft, 300, 200);
        // The release can move the stage on, for example to 5 once both verdicts are right, and
        // later checks read that from s.
        s = model.State();
        ASSERT_FALSE(s.Dragging);
    }

    ExerciseState s;
};

// Half(n) is n/2 with an exact .5 rounded to the even neighbour. For example, 5 gives 2.5, which
// rounds to 2; 7 gives 3.5, which rounds to 4; -3 gives -1.5, which rounds to -2. Even inputs such
// as -6 halve exactly to -3.
TEST(Half, RoundsHalvesToTheEvenNeighbour) {
    const std::pair<int, int> cases[] = {{5, 2}, {7, 4}, {-1, 0}, {-3, -2}, {61, 30}, {63, 32}, {4, 2}, {0, 0}, {-6, -3}};
    for (auto [n, half] : cases) EXPECT_EQ(Half(n), half) << n;
}

TEST_F(BoardDrawing, PaletteConditionsLandOnTheirRectangles) {
    DrawPalette(board);
    probe::SavePng(Pixels(), "board-palette");
    // Elements 7 to 14 are the eight conditions on the palette.
    for (int e = 7; e <= 14; ++e) {
        const TRect r = Rect(e);
        // The window is widened by 6 pixels on each side to take in the commas between captions.
        // Here it is only checked for being non-empty.
        const TRect ink = probe::BoundsOf(Pixels(), {r.Left - 6, r.Top, r.Right + 6, r.Bottom}, [&](TColor c) {
            return IsInk(c);
        });
        // The ink of the condition itself, ignoring the separating commas at the far sides.
        const TRect own = probe::BoundsOf(Pixels(), {r.Left + 1, r.Top + 1, r.Right, r.Bottom}, [](TColor c) {
            return IsInk(c);
        });
        ASSERT_FALSE(own.Empty()) << BoardItems[e].Caption;
        EXPECT_GE(own.Left, r.Left + 1) << BoardItems[e].Caption;
        EXPECT_LE(own.Left, r.Left + 8) << BoardItems[e].Caption << " starts near its rectangle's left";
        EXPECT_GE(own.Right, r.Right - 10) << BoardItems[e].Caption << " ends near its rectangle's right";
        // No glyph is cut by the rectangle's edges: the edge columns carry no ink.
        for (int x : {r.Left, r.Right})
            EXPECT_EQ(probe::Count(Pixels(), {x, r.Top + 1, x + 1, r.Bottom}, [](TColor c) { return IsInk(c); }), 0)
                << BoardItems[e].Caption << " at column " << x;
        EXPECT_FALSE(ink.Empty());
    }
}

TEST_F(BoardDrawing, PaletteRaisesOnlyStageZero) {
    // Pairs of stage before and after pressing the palette button: only stage 0 moves, to 1.
    // Stages 1, 3 and 5 keep their value.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}};
    for (auto [before, after] : cases) {
        s.Stage = before;
        Exercise model(board, BoardFile(), s);
        model.ShowPalette();
        EXPECT_EQ(model.State().Stage, after) << before;
    }
}

TEST_F(BoardDrawing, ConditionsAreCentredInPAndQByTheirCaptionWidth) {
    Put(SlotP, 7);
    Put(SlotQ, 14);
    s.Stage = 1;
    Redraw();
    probe::SavePng(Pixels(), "board-p-and-q");
    const TRect p = InkIn(SlotP, 280, 330), q = InkIn(SlotQ, 280, 330);
    ASSERT_FALSE(p.Empty());
    ASSERT_FALSE(q.Empty());
    // The centre is the integer midpoint of the slot's columns, compared with the midpoint of the
    // ink within 3 pixels.
    const int pCentre = (BoardItems[SlotP].Left + BoardItems[SlotP].Right) / 2;
    const int qCentre = (BoardItems[SlotQ].Left + BoardItems[SlotQ].Right) / 2;
    EXPECT_NEAR((p.Left + p.Right) / 2, pCentre, 3);
    // x²=y² is narrower than the "x2=y2" it is centred by.
    EXPECT_LT((q.Left + q.Right) / 2, qCentre - 1);
    EXPECT_NEAR(p.Top, BoardItems[SlotP].Top + 20 + 4, 4) << "the text cell starts 20 below the slot's top";
}

TEST_F(BoardDrawing, BothImplicationLinesStartAtTheSameOffset) {
    Put(SlotP, 7);
    Put(SlotQ, 9);
    s.PSideShown = s.QSideShown = true;
    s.Stage = 3;
    Redraw();
    probe::SavePng(Pixels(), "board-lines");
    const TRect f = InkIn(SlotForward, 280, 302), c = InkIn(SlotConverse, 280, 302);
    ASSERT_FALSE(f.Empty());
    ASSERT_FALSE(c.Empty());
    // The text of each line is measured from its own slot's left edge, so the two slots may sit
    // anywhere as long as the offsets agree within a pixel.
    EXPECT_NEAR(f.Left - BoardItems[SlotForward].Left, c.Left - BoardItems[SlotConverse].Left, 1);
    EXPECT_NEAR(f.Width(), c.Width(), 2);
    EXPECT_GE(f.Top, 284) << "texts stand at y 284";
    EXPECT_LE(f.Bottom, 305);
}

TEST_F(BoardDrawing, EachSideAloneLeavesOneCaptionAndOneArrowPerLine) {
    Put(SlotP, 8);
    Put(SlotQ, 11);
    s.PSideShown = true;
    s.Stage = 1;
    Redraw();
    // This one rectangle spans both line cells, from the forward slot's left to the converse
    // slot's right, in rows 280..305.
    const TRect lines{BoardItems[SlotForward].Left, 280, BoardItems[SlotConverse].Right, 305};
    const int oneSide = probe::Count(Pixels(), lines, [](TColor c) { return IsInk(c); });
    s.QSideShown = true;
    s.Stage = 3;
    Redraw();
    const int both = probe::Count(Pixels(), lines, [](TColor c) { return IsInk(c); });
    EXPECT_GT(oneSide, 50);
    // Showing the second side must add at least half as much ink again. For example, 60 ink pixels
    // with one side need more than 60*3/2 = 90 with both.
    EXPECT_GT(both, oneSide * 3 / 2);
}

TEST_F(BoardDrawing, ArrowIsAnOpenOutlineThroughItsSevenPoints) {
    const int x = 20, y = 200;
    DrawArrow(x, y, board);
    auto black = [&](int px, int py) { return probe::At(Pixels(), px, py) == clBlack; };
    // Offsets from the drawing origin (20, 200): each of these points must be black, so the
    // outline passes through them.
    for (auto [px, py] : {std::pair{x, y + 3}, {x + 9, y + 3}, {x + 10, y}, {x + 10, y + 10}, {x + 22, y + 5},
                          {x, y + 7}, {x + 5, y + 7}, {x, y + 5}})
        EXPECT_TRUE(black(px, py)) << px - x << "," << py - y;
    // An interior point and the columns just past the tip and just before the left edge stay
    // unpainted.
    EXPECT_FALSE(black(x + 5, y + 5)) << "not filled";
    EXPECT_FALSE(black(x + 23, y + 5));
    EXPECT_FALSE(black(x - 1, y + 5));
}

TEST_F(BoardDrawing, AVerdictWordStaysPutWhenItsJudgementChanges) {
    Put(SlotP, 7);
    Put(SlotQ, 14);
    s.PSideShown = s.QSideShown = true;
    Put(SlotForward, 1);
    s.Stage = 3;
    s.ForwardCorrect = false;
    Redraw();
    // The word is read in rows 305..330 and the red judgement in the band 300..333 of the forward
    // slot. Both are read once with the verdict judged wrong and once judged right.
    const TRect wordWrong = InkIn(SlotForward, 305, 330);
    const TRect redWrong = probe::BoundsOf(Pixels(), Band(SlotForward, 300, 333), IsRed);
    s.ForwardCorrect = true;
    Redraw();
    probe::SavePng(Pixels(), "board-verdict");
    const TRect wordRight = InkIn(SlotForward, 305, 330);
    const TRect redRight = probe::BoundsOf(Pixels(), Band(SlotForward, 300, 333), IsRed);
    ASSERT_FALSE(wordWrong.Empty());
    EXPECT_EQ(wordWrong.Left, wordRight.Left);
    ASSERT_FALSE(redRight.Empty());
    EXPECT_EQ(redWrong.Left, redRight.Left) << "the judgement starts at the same place";
    EXPECT_GT(redRight.Left, wordRight.Right - 6) << "it follows the word";
    EXPECT_EQ(s.Stage, 3) << "one right verdict is not enough";
}

TEST_F(BoardDrawing, JudgementsAreRedAndTheRelationOnlyWithThreeCellsFilled) {
    Put(SlotP, 7);
    Put(SlotQ, 14);
    s.PSideShown = s.QSideShown = true;
    Put(SlotRelation, 4);
    s.Stage = 3;
    Redraw();
    // The relation slot holds a phrase but no verdicts are placed yet, so its band must carry no
    // red at all.
    EXPECT_EQ(probe::Count(Pixels(), Band(SlotRelation, 300, 333), IsRed), 0) << "verdicts missing: no relation text";
    Put(SlotForward, 1);
    Put(SlotConverse, 2);
    s.ForwardCorrect = s.ConverseCorrect = true;
    Redraw();
    probe::SavePng(Pixels(), "board-finished");
    // Both verdicts judged right move the stage on from 3 to 5 on this release.
    EXPECT_EQ(s.Stage, 5);
    const BoardItem& relation = BoardItems[SlotRelation];
    const TRect rel = probe::BoundsOf(Pixels(), Band(SlotRelation, 300, 333), IsRed);
    ASSERT_FALSE(rel.Empty());
    // Centred by the width of 判断错误, which the 16-pixel face makes 64 pixels wide.
    EXPECT_NEAR(rel.Left, relation.Left + Half(relation.Right - relation.Left - 64), 3);
    EXPECT_GE(rel.Top, relation.Top + 35);
    const TRect relWord = InkIn(SlotRelation, 280, 305);
    EXPECT_FALSE(relWord.Empty()) << "the phrase sits in the upper half";
    // Here s is a slot index that hides the member state inside the loop. Each verdict cell must
    // show its red judgement.
    for (int s : {SlotForward, SlotConverse})
        EXPECT_GT(probe::Count(Pixels(), Band(s, 300, 333), IsRed), 30);
}

TEST_F(BoardDrawing, FailingReloadKeepsTheOldPictureFilled) {
    DrawPalette(board);
    const TGraphic* before = board.Picture().Graphic();
    // The brush is set to solid before the failing reload, so the fill that the reload makes stays
    // visible in the pixels.
    board.Canvas().Brush.Style = bsSolid;
    EXPECT_THROW(ReloadBoard(board, BoardFile() + ".missing"), Exception);
    // The same graphic object remains after the exception, and every pixel of the board area is
    // white. The palette drawn before is gone.
    EXPECT_EQ(board.Picture().Graphic(), before);
    EXPECT_EQ(probe::Count(Pixels(), {0, 0, kBoardWidth, kBoardHeight}, [](TColor c) { return c != clWhite; }), 0)
        << "the solid white brush filled it";
}

}  // namespace
