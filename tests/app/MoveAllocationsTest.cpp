// A drag move reads the board picture from disk and redraws the whole board, many times a
// second: once warm it must allocate nothing, or the heap churns and the resident set creeps.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "app/MainFormGeometry.h"
#include "board/BoardGeometry.h"
#include "board/Judgement.h"
#include "tests/codecs/AllocationProbe.h"
#include "tests/support/AppHarness.h"

namespace {

// Board rectangles are measured from the board's corner; the raw Down and Move calls below add
// this to reach window coordinates.
constexpr int kTop = kBoardBounds.Top;

// Hands board-relative centres straight to h.Drag, with no kTop added, unlike the raw Down and
// Move calls in the test.
void DragInto(AppHarness& h, int element, int slot) {
    h.Drag(BoardItems[element].CentreX(), BoardItems[element].CentreY(), BoardItems[slot].CentreX(),
           BoardItems[slot].CentreY());
}

// x=y and x2=y2, both verdicts right, and a wrong relation.
void Answered(AppHarness& h) {
    // The order matters: both conditions must sit in P and Q before the verdict words, and both
    // verdicts before the relation, or the later drops are not taken.
    DragInto(h, ConditionXEqualsY, SlotP);
    DragInto(h, ConditionSquares, SlotQ);
    DragInto(h, VerdictTrue, SlotForward);
    DragInto(h, VerdictFalse, SlotConverse);
    DragInto(h, RelationNecessary, SlotRelation);
}

// Each case gets a fresh harness, reaches its state, presses on an element without releasing,
// warms up with 40 moves, then counts allocations over 200 more moves.
TEST(MoveAllocations, ADragMoveAllocatesNothingOnceWarm) {
    // Character 6 of stage is the stage digit checked after the moves; dragged is the element held
    // down during the moves.
    const struct {
        const char* stage;
        std::function<void(AppHarness&)> reach;
        int dragged;
    } cases[] = {
        {"stage 1, P filled", [](AppHarness& h) { DragInto(h, ConditionXEqualsY, SlotP); }, ConditionY0},
        {"stage 1 in the mode 讲解, its line shown",
         [](AppHarness& h) {
             h.backend().Key(tk::kF2);
             h.Frame();
         },
         ConditionY0},
        {"stage 3 in the mode 讲解, a pair posed and judged wrong, the record kept",
         [](AppHarness& h) {
             h.backend().Key(tk::kF2);
             h.backend().Key(tk::kF3);
             h.Frame();
             // Drops whichever verdict word is wrong for the posed pair, so a judged wrong answer
             // is noted in the record. If VerdictTrue is right here, VerdictFalse is dragged.
             DragInto(h, VerdictIsRight(SlotForward, VerdictTrue, State().P(), State().Q()) ? VerdictFalse : VerdictTrue,
                      SlotForward);
         },
         VerdictTrue},
        {"stage 3, lines and a verdict",
         [](AppHarness& h) {
             DragInto(h, ConditionXEqualsY, SlotP);
             DragInto(h, ConditionSquares, SlotQ);
             DragInto(h, VerdictTrue, SlotForward);
         },
         VerdictFalse},
        {"stage 3 in the mode 讲解, a counterexample in two lines",
         [](AppHarness& h) {
             h.backend().Key(tk::kF2);
             DragInto(h, ConditionXEqualsY, SlotP);
             DragInto(h, ConditionX0OrY0, SlotQ);
             DragInto(h, VerdictFalse, SlotConverse);
         },
         VerdictTrue},
        {"stage 5 in the mode 讲解, a wrong relation's rule",
         [](AppHarness& h) {
             h.backend().Key(tk::kF2);
             Answered(h);
         },
         RelationNeither},
        {"stage 5, a relation judged", Answered, RelationNeither},
    };
    for (const auto& c : cases) {
        AppHarness h;
        h.Start();
        h.Click(kPaletteButtonBounds);
        c.reach(h);
        const BoardItem& e = BoardItems[c.dragged];
        // Only a press: the drag stays open through every move, which the check on Dragging
        // confirms.
        h.Down(e.CentreX(), e.CentreY() + kTop);
        // Over the cells and the lines, where every overlay is drawn.
        const auto move = [&h](int i) {
            // x runs over 200, 207, up to 473 as i goes from 0 to 39, and y wobbles by 0 to 2, so
            // each move lands somewhere new.
            h.Move(200 + 7 * (i % 40), 250 + kTop + (i % 3));
            h.Frame();
        };
        // The warm-up visits the same 40 positions the counted loop repeats, so no counted move
        // draws a position for the first time.
        for (int i = 0; i < 40; ++i) move(i);
        constexpr int kMoves = 200;
        std::size_t count = 0, bytes = 0;
        {
            // Counts only while the probe lives, so the totals are read inside its block.
            const tavo::test::AllocationProbe probe;
            for (int i = 0; i < kMoves; ++i) move(i);
            count = probe.Count();
            bytes = probe.Bytes();
        }
        std::printf("%s: %zu allocations, %zu bytes in %d moves\n", c.stage, count, bytes, kMoves);
        // For "stage 1, P filled" character 6 is '1'; this proves the case really reached its
        // stage, so a zero count was not earned in an easier state.
        ASSERT_EQ(State().Stage, c.stage[6] - '0');
        ASSERT_TRUE(State().Dragging) << c.stage;
        ASSERT_EQ(State().Explanation.empty(), !State().Explaining) << c.stage;
        EXPECT_EQ(count, 0u) << c.stage << ": " << bytes << " bytes in " << kMoves << " moves";
        // Ends the drag far off before the harness goes out of scope.
        h.Up(700, 600);
    }
}

}  // namespace
