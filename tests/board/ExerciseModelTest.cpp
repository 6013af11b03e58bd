// The exercise driven through its own operations, without the window: the steps that other
// ways of input build on, and the check of the rules that any test can run on the state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/Exercise.h"
#include "tests/board/BoardOnForm.h"
#include "tests/support/PixelProbe.h"

using namespace tk;

namespace {

struct BrokenRule {
    const char* name;
    std::function<void(ExerciseState&)> change;
    bool buttonsReleased;
    const char* reported;  // nullptr: no rule is broken
};

TEST(ExerciseRules, TheCheckNamesEachBrokenRuleAndPassesSoundStates) {
    auto answered = [](ExerciseState& s) {
        s.Stage = StageVerdicts;
        s.Slot(SlotP) = {true, ConditionXEqualsY};
        s.Slot(SlotQ) = {true, ConditionSquares};
        s.Slot(SlotForward) = {true, VerdictTrue};
        s.ForwardCorrect = true;
    };
    const BrokenRule cases[] = {
        {"a fresh exercise", [](ExerciseState&) {}, true, nullptr},
        {"a sound answer", answered, true, nullptr},
        {"a drag while a button is held",
         [](ExerciseState& s) {
             s.Dragging = true;
             s.DragItem = ConditionXEqualsY;
         },
         false, nullptr},
        {"a stage that never occurs", [](ExerciseState& s) { s.Stage = 2; }, true, "Stage is 2"},
        {"a verdict word in P", [](ExerciseState& s) { s.Slot(SlotP) = {true, VerdictTrue}; }, true, "slot 15 holds 1"},
        {"a condition under a line", [](ExerciseState& s) { s.Slot(SlotConverse) = {true, 9}; }, true, "slot 18 holds 9"},
        {"P and Q alike",
         [](ExerciseState& s) { s.Slot(SlotP) = s.Slot(SlotQ) = {true, ConditionX0}; }, true, "P and Q both hold 8"},
        {"a flag against the verdict",
         [&](ExerciseState& s) {
             answered(s);
             s.Slot(SlotForward).Content = VerdictFalse;
         },
         true, "ForwardCorrect 1 against the rule"},
        {"a flag without a verdict", [](ExerciseState& s) { s.ConverseCorrect = true; }, true, "ConverseCorrect"},
        {"a drag after the last release", [](ExerciseState& s) { s.DragItem = 7; }, true, "a drag left behind"},
    };
    for (const BrokenRule& c : cases) {
        ExerciseState s;
        c.change(s);
        const std::string found = s.Violations(c.buttonsReleased);
        if (c.reported)
            EXPECT_NE(found.find(c.reported), std::string::npos) << c.name << ": " << found;
        else
            EXPECT_EQ(found, "") << c.name;
    }
}

class CarriedElement : public ::testing::Test, protected BoardOnForm {
protected:
    void SetUp() override { model.ShowPalette(); }
    std::vector<TColor> Pixels() { return board.Picture().Graphic()->Pixels().pixels; }
    int Ink(const TRect& r) {
        return probe::Count(board.Picture().Graphic()->Pixels(), r, [](TColor c) { return probe::IsInk(c); });
    }
    const ExerciseState& State() const { return model.State(); }

    Exercise model{board, BoardFile()};
};

TEST_F(CarriedElement, TakenUpWithoutAPressItFollowsAndLandsByTheReleaseRules) {
    ASSERT_EQ(State().Stage, StagePQ);
    model.TakeUp(ConditionY0, 4, 6);
    EXPECT_TRUE(State().Dragging);
    const TRect under{296, 194, 340, 216};  // where y=0 stands with its grab point at (300, 200)
    EXPECT_EQ(Ink(under), 0);
    model.PreviewAt(300, 200);
    EXPECT_GT(Ink(under), 20) << "the caption follows";
    model.DropOn(SlotP);
    EXPECT_TRUE(State().Slot(SlotP).Filled);
    EXPECT_EQ(State().Slot(SlotP).Content, ConditionY0);
    EXPECT_EQ(Ink(under), 0) << "the board is rebuilt without it";
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(State().DragItem, NoElement);

    model.TakeUp(ConditionY0, 0, 0);
    model.DropOn(SlotQ);
    EXPECT_FALSE(State().Slot(SlotQ).Filled) << "P and Q may not hold the same condition";
    EXPECT_EQ(State().Stage, StagePQ);
    model.TakeUp(ConditionXY0, 0, 0);
    model.DropOn(SlotQ);
    EXPECT_EQ(State().Stage, StageVerdicts) << "the second condition shows the lines";
    EXPECT_TRUE(State().PSideShown && State().QSideShown);
    EXPECT_EQ(State().Violations(true), "");
}

TEST_F(CarriedElement, PutBackStoresNothingAndAnUndraggableElementNeitherShowsNorLands) {
    model.TakeUp(ConditionX0, 0, 0);
    const std::vector<TColor> before = Pixels();
    model.PreviewAt(200, 200);
    ASSERT_NE(Pixels(), before);
    model.PutBack();
    EXPECT_EQ(Pixels(), before) << "a fresh board with the palette only";
    EXPECT_FALSE(State().Dragging);
    for (int s = SlotP; s <= SlotRelation; ++s) EXPECT_FALSE(State().Slot(s).Filled) << s;

    model.TakeUp(VerdictTrue, 0, 0);
    model.PreviewAt(200, 200);
    EXPECT_EQ(Pixels(), before) << "verdict words do not move at stage 1";
    model.DropOn(SlotForward);
    EXPECT_FALSE(State().Slot(SlotForward).Filled);
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(State().DragItem, NoElement);
}

}  // namespace
