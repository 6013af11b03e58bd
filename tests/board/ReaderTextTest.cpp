// The board in words: what a screen reader hears of each step of a lesson, and what it calls
// each entry with its state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/BoardItems.h"
#include "board/Exercise.h"
#include "board/ReaderText.h"
#include "tests/board/BoardOnForm.h"

namespace {

class ReaderText : public ::testing::Test, protected BoardOnForm {
protected:
    Exercise exercise{board, BoardFile()};
    // What the pupil sees happen in one step, in words.
    std::string Step(const std::function<void(Exercise&)>& step) {
        // The state is taken before the step so that Narrate reports only what the step changed. A
        // step that changes nothing yields an empty string, as the second palette and the clear on
        // an empty board show.
        const ExerciseState before = exercise.State();
        step(exercise);
        return Narrate(before, exercise.State());
    }
    // A board entry's centre, where a mouse presses it.
    static int X(int item) { return BoardItems[std::size_t(item)].CentreX(); }
    // Items are indices into BoardItems, the same values that Choose takes.
    static int Y(int item) { return BoardItems[std::size_t(item)].CentreY(); }
};

// One row of the lesson: a label to stream on failure, the action on the exercise, and the exact
// words expected for it.
struct Said {
    const char* what;
    std::function<void(Exercise&)> step;
    const char* heard;
};

TEST_F(ReaderText, AWholeLessonIsToldStepByStep) {
    // The inner lambda captures item by value, since the outer call's parameter is gone by the
    // time the step runs.
    const auto choose = [](int item) { return [item](Exercise& e) { e.Choose(item); }; };
    // All rows run in order on one exercise, and each depends on the state the earlier rows left.
    // For example, x=0 can be taken a second time only because the first one already went into P.
    const Said lesson[] = {
        {"a press on a verdict word before the palette", [](Exercise& e) { e.Press(tk::mbLeft, X(1), Y(1)); }, ""},
        {"its release", [](Exercise& e) { e.Release(tk::mbLeft, X(1), Y(1)); }, ""},
        {"the palette", [](Exercise& e) { e.ShowPalette(); },
         "显示命题元素：x=y，x=0，y=0，x>3，xy=0，x>-1，x=0或y=0，x²=y²。"},
        {"the palette again shows nothing new", [](Exercise& e) { e.ShowPalette(); }, ""},
        {"x=0 picked up by key", choose(ConditionX0), "拿起 x=0。"},
        {"into P", choose(SlotP), "x=0 放入P格。"},
        {"x=0 again", choose(ConditionX0), "拿起 x=0。"},
        {"into Q, where P's condition may not go", choose(SlotQ), "x=0 放回原处。"},
        {"y=0", choose(ConditionY0), "拿起 y=0。"},
        {"xy=0 instead", choose(ConditionXY0), "拿起 xy=0。y=0 放回原处。"},
        {"Esc", [](Exercise& e) { e.LetGo(); }, "xy=0 放回原处。"},
        {"a mouse press on xy=0", [](Exercise& e) { e.Press(tk::mbLeft, X(ConditionXY0), Y(ConditionXY0)); },
         "拿起 xy=0。"},
        {"dragged over the board", [](Exercise& e) { e.Move(300, 200); }, ""},
        {"released over Q",
         [](Exercise& e) {
             // The drag is moved onto Q before the release, as a mouse would be, so that the
             // release drops xy=0 there.
             e.Move(X(SlotQ), Y(SlotQ));
             e.Release(tk::mbLeft, X(SlotQ), Y(SlotQ));
         },
         "xy=0 放入Q格。出现两行：x=0 ⇒ xy=0，xy=0 ⇒ x=0。"},
        {"真命题", choose(VerdictTrue), "拿起 真命题。"},
        {"under P ⇒ Q", choose(SlotForward), "真命题 放入P⇒Q的判断格，判断正确。"},
        {"真命题 again", choose(VerdictTrue), "拿起 真命题。"},
        {"under Q ⇒ P", choose(SlotConverse), "真命题 放入Q⇒P的判断格，判断错误。"},
        {"假命题", choose(VerdictFalse), "拿起 假命题。"},
        {"under Q ⇒ P instead", choose(SlotConverse), "假命题 放入Q⇒P的判断格，判断正确。"},
        // Taken up and placed within one step, only the placing shows.
        {"a wrong relation", [](Exercise& e) { e.Choose(RelationNecessary), e.Choose(SlotRelation); },
         "必要非充分条件 放入关系格，判断错误。"},
        {"the right one", [](Exercise& e) { e.Choose(RelationSufficient), e.Choose(SlotRelation); },
         "充分非必要条件 放入关系格，判断正确。"},
        {"the clear button", [](Exercise& e) { e.Clear(); }, "已清除，五个格子都空了。"},
        {"the clear button on an empty board", [](Exercise& e) { e.Clear(); }, ""},
    };
    // EXPECT rather than ASSERT lets later rows run and report after a failure. The streamed label
    // names the failing step.
    for (const Said& s : lesson) EXPECT_EQ(Step(s.step), s.heard) << s.what;
}

TEST_F(ReaderText, TheExplanationIsToldAfterWhatHappened) {
    // With explaining on, a refused drop leaves a reason in State().Explanation.
    exercise.SetExplaining(true);
    // This step only sets up the board: the palette, then x=0 into P. Its words are not checked.
    Step([](Exercise& e) { e.ShowPalette(), e.Choose(ConditionX0), e.Choose(SlotP); });
    Step([](Exercise& e) { e.Choose(ConditionX0); });
    const std::string heard = Step([](Exercise& e) { e.Choose(SlotQ); });
    // The expected words are built from whatever reason the state holds, so the test does not pin
    // down the reason's wording.
    const std::string& why = exercise.State().Explanation;
    // ASSERT stops the test here, since the comparison below means nothing without a reason to
    // include.
    ASSERT_FALSE(why.empty()) << "the mode explains why P's condition cannot go into Q";
    // What happened comes first, then the reason, each ended with 。.
    EXPECT_EQ(heard, "x=0 放回原处。" + why + "。");
    // The same explanation standing through a later step is not said again.
    EXPECT_EQ(Step([](Exercise& e) { e.Choose(ConditionY0); }), "拿起 y=0。");
}

// EntryName reads an ExerciseState alone, with no exercise. This state is filled by hand: both
// sides shown, both verdict cells holding 真命题, and only ForwardCorrect set, so the converse
// verdict reads as wrong.
TEST(EntryNames, EachEntrySaysWhatItIsAndWhatItShows) {
    ExerciseState s;
    s.Stage = StageVerdicts;
    s.Slot(SlotP) = {true, ConditionX0};
    s.Slot(SlotQ) = {true, ConditionXY0};
    // With both sides shown, each verdict cell names its implication in brackets, as the
    // SlotForward and SlotConverse rows expect.
    s.PSideShown = s.QSideShown = true;
    s.Slot(SlotForward) = {true, VerdictTrue};
    s.ForwardCorrect = true;
    s.Slot(SlotConverse) = {true, VerdictTrue};
    const struct {
        int item;
        const char* name;
    } cases[] = {
        {ConditionX0, "条件 x=0，在P格"},
        {ConditionSquares, "条件 x²=y²"},
        {VerdictTrue, "真命题，在P⇒Q的判断格，判断正确，在Q⇒P的判断格，判断错误"},
        {VerdictFalse, "假命题"},
        {RelationBoth, "充要条件"},
        {SlotP, "P格，x=0"},
        {SlotForward, "P⇒Q的判断格（x=0 ⇒ xy=0），真命题，判断正确"},
        {SlotConverse, "Q⇒P的判断格（xy=0 ⇒ x=0），真命题，判断错误"},
        {SlotRelation, "关系格，空"},
    };
    // The entry's number is streamed so that a failure says which case failed.
    for (const auto& c : cases) EXPECT_EQ(EntryName(s, c.item), c.name) << "entry " << c.item;
    // A cell emptied keeps its old content, which is no longer said.
    s.Slot(SlotP).Filled = false;
    // Item still holds x=0, but with Filled false neither the cell nor the condition mentions the
    // placing.
    EXPECT_EQ(EntryName(s, SlotP), "P格，空");
    EXPECT_EQ(EntryName(s, ConditionX0), "条件 x=0");
}

}  // namespace
