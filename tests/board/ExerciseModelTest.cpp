// The exercise driven through its own operations, without the window: the steps that other
// ways of input build on, and the check of the rules that any test can run on the state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BoardItems.h"
#include "board/Exercise.h"
#include "tests/board/BoardOnForm.h"
#include "tests/support/PixelProbe.h"

using namespace tk;

namespace {

// One case of the state check: a change applied to a default state, the buttonsReleased argument
// for Violations, and a fragment the report must contain.
struct BrokenRule {
    const char* name;
    std::function<void(ExerciseState&)> change;
    bool buttonsReleased;
    const char* reported;  // nullptr: no rule is broken
};

TEST(ExerciseRules, TheCheckNamesEachBrokenRuleAndPassesSoundStates) {
    // A sound verdict stage: x=y in P, x²=y² in Q, and a true verdict on the forward line marked
    // correct.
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
             // Dragging with an element set is allowed while a button may still be down, hence
             // false for buttonsReleased.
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
             // The sound answer is reused, and only the verdict word is flipped. ForwardCorrect
             // stays true and now disagrees with what the rule gives for this pair.
             answered(s);
             s.Slot(SlotForward).Content = VerdictFalse;
         },
         true, "ForwardCorrect 1 against the rule"},
        {"a flag without a verdict", [](ExerciseState& s) { s.ConverseCorrect = true; }, true, "ConverseCorrect"},
        {"a drag after the last release", [](ExerciseState& s) { s.DragItem = 7; }, true, "a drag left behind"},
        {"an element held with the buttons up",
         [](ExerciseState& s) {
             // Held with Dragging is the one drag allowed after the buttons are up: an element
             // carried by a click or a key.
             s.Dragging = s.Held = true;
             s.DragItem = ConditionXEqualsY;
         },
         true, nullptr},
        {"held without a drag", [](ExerciseState& s) { s.Held = true; }, false, "held without a drag"},
    };
    // Each case starts from a fresh default state. Reports are matched by substring, so the check
    // may add text around the named rule.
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

// The model is built on the fixture's board and picture. SetUp presses the palette button, so
// every test starts at StagePQ with the conditions shown.
class CarriedElement : public ::testing::Test, protected BoardOnForm {
protected:
    void SetUp() override { model.ShowPalette(); }
    // A copy of the whole pixel vector, so a snapshot can be compared with later drawing.
    std::vector<TColor> Pixels() { return board.Picture().Graphic()->Pixels().pixels; }
    // Counts ink pixels in r on the current graphic.
    int Ink(const TRect& r) {
        return probe::Count(board.Picture().Graphic()->Pixels(), r, [](TColor c) { return probe::IsInk(c); });
    }
    const ExerciseState& State() const { return model.State(); }

    Exercise model{board, BoardFile()};
};

TEST_F(CarriedElement, TakenUpWithoutAPressItFollowsAndLandsByTheReleaseRules) {
    ASSERT_EQ(State().Stage, StagePQ);
    // The grab point lies 4 pixels right of and 6 below the element's corner. The caption is then
    // drawn offset from the pointer by that amount.
    model.TakeUp(ConditionY0, 4, 6);
    EXPECT_TRUE(State().Dragging);
    const TRect under{296, 194, 340, 216};  // where y=0 stands with its grab point at (300, 200)
    EXPECT_EQ(Ink(under), 0);
    // The preview draws the carried caption without storing anything.
    model.PreviewAt(300, 200);
    EXPECT_GT(Ink(under), 20) << "the caption follows";
    // The drop stores the condition, clears the drag and repaints the board without the carried
    // caption.
    model.DropOn(SlotP);
    EXPECT_TRUE(State().Slot(SlotP).Filled);
    EXPECT_EQ(State().Slot(SlotP).Content, ConditionY0);
    EXPECT_EQ(Ink(under), 0) << "the board is rebuilt without it";
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(State().DragItem, NoElement);

    // The same condition dropped into Q is refused. A different one lands and, with P and Q both
    // filled, moves the stage on.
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
    // The snapshot taken before the preview is the board with the palette only.
    model.TakeUp(ConditionX0, 0, 0);
    const std::vector<TColor> before = Pixels();
    model.PreviewAt(200, 200);
    ASSERT_NE(Pixels(), before);
    // Putting back must restore exactly those pixels and leave every slot from P to the relation
    // empty.
    model.PutBack();
    EXPECT_EQ(Pixels(), before) << "a fresh board with the palette only";
    EXPECT_FALSE(State().Dragging);
    for (int s = SlotP; s <= SlotRelation; ++s) EXPECT_FALSE(State().Slot(s).Filled) << s;

    // A verdict word cannot move at StagePQ: the preview draws nothing, and the drop stores
    // nothing but still clears the drag fields.
    model.TakeUp(VerdictTrue, 0, 0);
    model.PreviewAt(200, 200);
    EXPECT_EQ(Pixels(), before) << "verdict words do not move at stage 1";
    model.DropOn(SlotForward);
    EXPECT_FALSE(State().Slot(SlotForward).Filled);
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(State().DragItem, NoElement);
}

// Each step is one call on the model, in board coordinates.
struct Step {
    // One input event for the model. Choose reuses x as the item it names.
    enum Kind { Down, Move, Up, LetGo, Choose } kind;
    int x = 0, y = 0;
    TMouseButton button = mbLeft;
};
// A press of the given button at board coordinates.
Step Down(int x, int y, TMouseButton b = mbLeft) { return {Step::Down, x, y, b}; }
Step MoveTo(int x, int y) { return {Step::Move, x, y}; }
// A release. Play adds the board click for a left release on the board.
Step Up(int x, int y, TMouseButton b = mbLeft) { return {Step::Up, x, y, b}; }
// A left click where the platform reports one: the board click comes before the release.
std::vector<Step> Click(int x, int y) { return {Down(x, y), Up(x, y)}; }
// Clicks at the centre of an element or a slot.
std::vector<Step> ClickOn(int item) { return Click(BoardItems[item].CentreX(), BoardItems[item].CentreY()); }
// Letting go of the mouse, with no button or position.
const Step kLetGo{Step::LetGo};
// Choose stores the item in the x field; y keeps its default.
Step Choose(int item) { return {Step::Choose, item}; }

// Concatenates the parts in order, so rows can be built from clicks and single steps.
std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// What the board says when a row starts in the mode 讲解.
const std::string kSaidBefore = "讲解模式：答错时会说明原因";

// One row of the table: a stage to start from, steps to play, and the expected held element and
// slot content. In the mode 讲解 it also gives the expected explanation and tone.
struct Transition {
    const char* name;
    int stage;  // where the row starts: 1, or 3 with x=y in P and x2=y2 in Q
    std::vector<Step> steps;
    int held;   // the element held afterwards, 0 none
    int slot;   // a slot to look at afterwards
    int holds;  // what it holds, 0 empty
    // In the mode 讲解: what the board says afterwards, and how; nullptr for what it said before.
    const char* says = nullptr;
    ExplanationTone tone = ExplanationTone::Calm;
};

// Used by gtest to print a row by its name in failure messages.
void PrintTo(const Transition& t, std::ostream* os) { *os << t.name; }

// Plays each row on a CarriedElement model, once with the mode 讲解 off and once on.
class WithoutDragging : public CarriedElement, public ::testing::WithParamInterface<Transition> {
protected:
    // Each step becomes exactly one call on the model, except a left release.
    void Play(const Step& s) {
        switch (s.kind) {
            case Step::Down: model.Press(s.button, s.x, s.y); break;
            case Step::Move: model.Move(s.x, s.y); break;
            case Step::Up:
                // A left release inside [0, kBoardWidth) × [0, kBoardHeight) also sends the board
                // click before the release. A release at x = kBoardWidth, or with the right
                // button, gets no click.
                if (s.button == mbLeft && s.x >= 0 && s.y >= 0 && s.x < kBoardWidth && s.y < kBoardHeight)
                    model.BoardClick();
                model.Release(s.button, s.x, s.y);
                break;
            case Step::LetGo: model.LetGo(); break;
            case Step::Choose: model.Choose(s.x); break;
        }
    }
    // Plays the row from its stage, in the mode 讲解 or not, and checks where it ends: the mode
    // changes nothing of that.
    void Run(bool explaining) {
        // Rows at StageVerdicts first place x=y in P and x²=y² in Q by click-pick, click-drop.
        // That fills both slots and moves the stage.
        const Transition& t = GetParam();
        model.SetExplaining(explaining);
        if (t.stage == StageVerdicts)
            for (const auto& s : Join({ClickOn(ConditionXEqualsY), ClickOn(SlotP), ClickOn(ConditionSquares), ClickOn(SlotQ)}))
                Play(s);
        ASSERT_EQ(State().Stage, t.stage);
        // The seed text is set after this setup, so a row whose steps say nothing must leave
        // exactly this text.
        if (explaining) model.Explain(kSaidBefore);
        for (const Step& s : t.steps) Play(s);
        // The held element only counts while Held is set. A drag that still waits for its release
        // counts as 0.
        EXPECT_EQ(State().Held ? State().DragItem : 0, t.held);
        EXPECT_EQ(State().Dragging, t.held != 0) << "a held element is the only drag with the buttons up";
        EXPECT_EQ(State().Slot(t.slot).Filled ? State().Slot(t.slot).Content : 0, t.holds);
        EXPECT_EQ(State().Violations(true), "");
    }
};

// The same rows with the mode off must end in the same places and leave the explanation empty.
TEST_P(WithoutDragging, Transition) {
    Run(false);
    EXPECT_EQ(State().Explanation, "") << "nothing is said with the mode off";
}

// Every drop that goes back says why, a judged verdict why its line is true or false, a condition
// that lands nothing; a put-back, or a click that keeps the element held, is no drop and leaves
// what the board said.
TEST_P(WithoutDragging, ExplainedInTheMode) {
    const Transition& t = GetParam();
    Run(true);
    // A null says means the steps must not touch what was said before the row. The tone then stays
    // Calm.
    EXPECT_EQ(State().Explanation, t.says ? t.says : kSaidBefore);
    EXPECT_EQ(State().Tone, t.tone);
}

// Centres of elements that rows press directly, without going through ClickOn.
const int kX = BoardItems[ConditionX0].CentreX(), kY = BoardItems[ConditionX0].CentreY();
const int kY0X = BoardItems[ConditionY0].CentreX(), kY0Y = BoardItems[ConditionY0].CentreY();
const int kTrueX = BoardItems[VerdictTrue].CentreX(), kTrueY = BoardItems[VerdictTrue].CentreY();

// Rows are named row0, row1 and so on by index. The slop rows trace the click rule: a press at
// (kX, kY) moved by kClickSlop on both axes and released there is still a click that picks up
// ConditionX0. A move of kClickSlop + 1 on x alone starts a drag, and its release over the
// element's own place stores nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, WithoutDragging,
    ::testing::Values(
        Transition{"a click picks a draggable element up", StagePQ, ClickOn(ConditionX0), ConditionX0, SlotP, 0},
        Transition{"moves within the slop still make a click", StagePQ,
                   {Down(kX, kY), MoveTo(kX + Exercise::kClickSlop, kY - Exercise::kClickSlop),
                    Up(kX + Exercise::kClickSlop, kY - Exercise::kClickSlop)},
                   ConditionX0, SlotP, 0},
        Transition{"one pixel more is a drag, let go over its own place", StagePQ,
                   {Down(kX, kY), MoveTo(kX + Exercise::kClickSlop + 1, kY), MoveTo(kX, kY), Up(kX, kY)}, 0, SlotP, 0},
        Transition{"a right release of a left press is no click", StagePQ,
                   {Down(kX, kY), Down(kX, kY, mbRight), Up(kX, kY, mbRight), Up(kX, kY)}, 0, SlotP, 0},
        Transition{"an element that may not move now is not picked up", StagePQ, ClickOn(VerdictTrue), 0, SlotP, 0,
                   "先把两个条件放进 p 和 q"},
        Transition{"the next click on a slot drops there", StagePQ, Join({ClickOn(ConditionX0), ClickOn(SlotP)}), 0,
                   SlotP, ConditionX0, ""},
        Transition{"the pointer moving with no button carries it along", StagePQ,
                   Join({ClickOn(ConditionX0), {MoveTo(300, 200), MoveTo(40, 300)}, Click(40, 300)}), 0, SlotP,
                   ConditionX0, ""},
        Transition{"a click on the wrong kind of slot stores nothing", StagePQ,
                   Join({ClickOn(ConditionX0), ClickOn(SlotForward)}), 0, SlotForward, 0, "条件只能放进 p 或 q"},
        Transition{"a click on empty board puts it back", StagePQ, Join({ClickOn(ConditionX0), Click(300, 200)}), 0,
                   SlotP, 0, "要放进下面的格子里"},
        Transition{"a click on another element holds that one instead", StagePQ,
                   Join({ClickOn(ConditionX0), ClickOn(ConditionY0)}), ConditionY0, SlotP, 0},
        Transition{"a press on another element dragged onto a slot drops that one", StagePQ,
                   Join({ClickOn(ConditionX0),
                         {Down(kY0X, kY0Y), MoveTo(80, 250), MoveTo(40, 300), Up(40, 300)}}),
                   0, SlotP, ConditionY0, ""},
        Transition{"a click on the held element's own place puts it back", StagePQ,
                   Join({ClickOn(ConditionX0), ClickOn(ConditionX0), ClickOn(SlotP)}), 0, SlotP, 0},
        Transition{"a press on an element that may not move now carries the held one on", StagePQ,
                   Join({ClickOn(ConditionX0), {Down(kTrueX, kTrueY), MoveTo(40, 300), Up(40, 300)}}), 0, SlotP,
                   ConditionX0, ""},
        Transition{"a right press during a left drag puts it back; neither release drops", StagePQ,
                   {Down(kX, kY), MoveTo(40, 300), Down(40, 300, mbRight), Up(40, 300, mbRight), Up(40, 300)}, 0,
                   SlotP, 0},
        Transition{"letting go during a left drag puts it back; the release drops nothing", StagePQ,
                   {Down(kX, kY), MoveTo(40, 300), kLetGo, MoveTo(41, 300), Up(40, 300)}, 0, SlotP, 0},
        Transition{"a right press puts it back", StagePQ,
                   Join({ClickOn(ConditionX0), {Down(40, 300, mbRight), Up(40, 300, mbRight)}}), 0, SlotP, 0},
        Transition{"letting go puts it back", StagePQ, Join({ClickOn(ConditionX0), {kLetGo}}), 0, SlotP, 0},
        Transition{"a press on a slot dragged away lands where released", StagePQ,
                   Join({ClickOn(ConditionX0), {Down(40, 300), MoveTo(80, 300), MoveTo(120, 300), Up(120, 300)}}), 0,
                   SlotQ, ConditionX0, ""},
        Transition{"the same condition is still refused in Q", StagePQ,
                   Join({ClickOn(ConditionX0), ClickOn(SlotP), ClickOn(ConditionX0), ClickOn(SlotQ)}), 0, SlotQ, 0,
                   "p 和 q 不能是同一个条件"},
        Transition{"a key picks up and a key drops", StagePQ, {Choose(ConditionY0), Choose(SlotQ)}, 0, SlotQ,
                   ConditionY0, ""},
        Transition{"a key on another element holds that one instead", StagePQ,
                   {Choose(ConditionY0), Choose(ConditionXY0)}, ConditionXY0, SlotQ, 0},
        Transition{"a key on the wrong slot keeps it held", StagePQ, {Choose(ConditionY0), Choose(SlotRelation)},
                   ConditionY0, SlotRelation, 0, "条件只能放进 p 或 q"},
        Transition{"a key on a slot with nothing held does nothing", StagePQ, {Choose(SlotP)}, 0, SlotP, 0},
        Transition{"verdicts by click are judged as dropped ones", StageVerdicts,
                   Join({ClickOn(VerdictFalse), ClickOn(SlotForward)}), 0, SlotForward, VerdictFalse,
                   "p⇒q 是真命题：两边同时平方", ExplanationTone::Mistake},
        Transition{"a verdict held by key, then clicked into place", StageVerdicts,
                   Join({{Choose(VerdictTrue)}, ClickOn(SlotConverse)}), 0, SlotConverse, VerdictTrue,
                   "q⇒p 是假命题，反例 x=1, y=-1: x²=y² 成立，x=y 不成立", ExplanationTone::Mistake},
        Transition{"a right verdict", StageVerdicts, Join({ClickOn(VerdictTrue), ClickOn(SlotForward)}), 0, SlotForward,
                   VerdictTrue, "p⇒q 是真命题：两边同时平方"},
        Transition{"a relation before both verdicts are right", StageVerdicts,
                   Join({ClickOn(VerdictTrue), ClickOn(SlotForward), ClickOn(RelationSufficient)}), 0, SlotRelation, 0,
                   "两个判断都对了，才能选关系"},
        Transition{"a relation dragged before both verdicts are right", StageVerdicts,
                   {Down(500, 112), MoveTo(540, 200), MoveTo(562, 303), Up(562, 303)}, 0, SlotRelation, 0,
                   "两个判断都对了，才能选关系"},
        Transition{"a verdict into p", StageVerdicts, Join({ClickOn(VerdictTrue), ClickOn(SlotP)}), 0, SlotP,
                   ConditionXEqualsY, "真命题、假命题放进“判断真假”格"},
        Transition{"a condition once the lines show", StageVerdicts, Join({ClickOn(ConditionY0), ClickOn(SlotP)}), 0,
                   SlotP, ConditionXEqualsY, "要换条件，先按“清除”"},
        Transition{"a verdict by key onto p keeps it held", StageVerdicts, {Choose(VerdictFalse), Choose(SlotP)},
                   VerdictFalse, SlotP, ConditionXEqualsY, "真命题、假命题放进“判断真假”格"},
        Transition{"a wrong relation", StageVerdicts,
                   Join({ClickOn(VerdictTrue), ClickOn(SlotForward), ClickOn(VerdictFalse), ClickOn(SlotConverse),
                         ClickOn(RelationBoth), ClickOn(SlotRelation)}),
                   0, SlotRelation, RelationBoth, "p⇒q 是真命题，q⇒p 是假命题，所以 p 是 q 的充分非必要条件",
                   ExplanationTone::Mistake},
        Transition{"the right relation", StageVerdicts,
                   Join({ClickOn(VerdictTrue), ClickOn(SlotForward), ClickOn(VerdictFalse), ClickOn(SlotConverse),
                         ClickOn(RelationSufficient), ClickOn(SlotRelation)}),
                   0, SlotRelation, RelationSufficient, "p⇒q 是真命题，q⇒p 是假命题，所以 p 是 q 的充分非必要条件"},
        Transition{"a verdict put back after a wrong one", StageVerdicts,
                   Join({ClickOn(VerdictTrue), ClickOn(SlotConverse), ClickOn(VerdictFalse), {kLetGo}}), 0,
                   SlotConverse, VerdictTrue, "q⇒p 是假命题，反例 x=1, y=-1: x²=y² 成立，x=y 不成立",
                   ExplanationTone::Mistake}),
    [](const auto& info) { return "row" + std::to_string(info.index); });

// Press and release on y=0 with no movement is a click. The element then follows Move with no
// button down, and LetGo restores the palette board pixel for pixel.
TEST_F(CarriedElement, AClickedElementShowsUnderThePointerAndOneChosenByKeyAtTheHandPlace) {
    const std::vector<TColor> palette = Pixels();
    const BoardItem& y0 = BoardItems[ConditionY0];
    model.Press(mbLeft, y0.CentreX(), y0.CentreY());
    model.Release(mbLeft, y0.CentreX(), y0.CentreY());
    model.Move(300, 200);
    const TRect under{296, 194, 340, 216};
    EXPECT_GT(Ink(under), 20) << "it follows the pointer with the button up";
    model.LetGo();
    EXPECT_EQ(Pixels(), palette) << "put back: the palette board again";

    // The hand place spans 30 pixels either side of kHandCentreX and rows from kHandTop - 2 to
    // kHandTop + 24. It must be empty before a key picks anything up.
    const TRect hand{kHandCentreX - 30, kHandTop - 2, kHandCentreX + 30, kHandTop + 24};
    ASSERT_EQ(Ink(hand), 0);
    model.Choose(ConditionY0);
    EXPECT_GT(Ink(hand), 20) << "picked up by key, it shows at the hand place";
    model.Choose(SlotRelation);
    EXPECT_GT(Ink(hand), 20) << "a slot of the wrong kind leaves it there";
    model.Choose(SlotP);
    EXPECT_EQ(Ink(hand), 0) << "dropped, it shows in its slot only";
}

// In the mode 讲解 a refusal that moves nothing says why in the explanation area and changes
// no pixel outside it: a click on an element that may not move now, and a key on a slot of
// another kind, which leaves the held element at the hand place.
TEST_F(CarriedElement, ARefusalThatMovesNothingRewritesTheExplanationAreaAlone) {
    // With the mode 讲解 on, a refusal writes its reason into the explanation area.
    model.SetExplaining(true);
    const BoardArea& a = kExplanationArea;
    // Compares two full snapshots pixel by pixel. It counts changes inside the area's inclusive
    // bounds and outside them, and requires more than 100 inside, so a reason was drawn.
    const auto outsideTheArea = [&](const std::vector<TColor>& before) {
        const std::vector<TColor> after = Pixels();
        int outside = 0, inside = 0;
        for (int y = 0; y < kBoardHeight; ++y)
            for (int x = 0; x < kBoardWidth; ++x) {
                // Pixels are stored row by row. For example, x = 5 on row y = 2 is at index 2 *
                // kBoardWidth + 5.
                const std::size_t i = std::size_t(y) * kBoardWidth + std::size_t(x);
                if (after[i] == before[i]) continue;
                ++(x >= a.Left && x <= a.Right && y >= a.Top && y <= a.Bottom ? inside : outside);
            }
        EXPECT_GT(inside, 100) << "the reason shows";
        return outside;
    };
    std::vector<TColor> before = Pixels();
    const BoardItem& t = BoardItems[VerdictTrue];
    // A click on a verdict word at StagePQ is refused without picking it up.
    model.Press(mbLeft, t.CentreX(), t.CentreY());
    model.Release(mbLeft, t.CentreX(), t.CentreY());
    EXPECT_EQ(State().Explanation, "先把两个条件放进 p 和 q");
    EXPECT_EQ(outsideTheArea(before), 0);

    const TRect hand{kHandCentreX - 30, kHandTop - 2, kHandCentreX + 30, kHandTop + 24};
    // The snapshot comes after the key pick-up, so the caption drawn at the hand place is not
    // counted as a change.
    model.Choose(ConditionY0);
    before = Pixels();
    ASSERT_GT(Ink(hand), 20);
    model.Choose(SlotForward);
    EXPECT_EQ(State().Explanation, "条件只能放进 p 或 q");
    EXPECT_EQ(outsideTheArea(before), 0);
    EXPECT_TRUE(State().Held);
}

// The keyboard's targets on the board, as the model lists them.
struct Reach {
    const char* name;
    int stage;
    int held;
    std::vector<int> items;
};

// The eight conditions, as the palette test numbers them.
TEST_F(CarriedElement, TheKeyboardReachesWhatTheStageAllowsAndTheSlotsOfTheHeldKind) {
    const std::vector<int> conditions{7, 8, 9, 10, 11, 12, 13, 14};
    // Appends slots after the elements, which is the order the expected lists keep.
    auto with = [](std::vector<int> a, std::initializer_list<int> more) {
        a.insert(a.end(), more);
        return a;
    };
    const Reach cases[] = {
        {"no palette yet", StageNoPalette, 0, {}},
        {"conditions", StagePQ, 0, conditions},
        {"a condition held", StagePQ, ConditionXY0, with(conditions, {SlotP, SlotQ})},
        {"verdict words", StageVerdicts, 0, {1, 2}},
        {"a verdict word held", StageVerdicts, VerdictFalse, {1, 2, SlotForward, SlotConverse}},
        {"relation phrases", StageRelation, 0, {3, 4, 5, 6}},
        {"a relation phrase held", StageRelation, RelationBoth, {3, 4, 5, 6, SlotRelation}},
    };
    // Each case gets its own model from a state holding only the stage. The held element, if any,
    // is picked up by key first.
    for (const Reach& c : cases) {
        ExerciseState start;
        start.Stage = c.stage;
        Exercise m{board, BoardFile(), start};
        if (c.held) m.Choose(c.held);
        EXPECT_EQ(m.Reachable(), c.items) << c.name;
    }
}

}  // namespace

// Every judged drop is told once, with its pair, even when the board then fails to show it.
TEST_F(CarriedElement, EachJudgedDropIsToldWithItsPair) {
    std::vector<std::string> told;
    // Records each answer as the enum's integer value with the P and Q conditions it was judged
    // against.
    model.OnAnswer = [&](DropAnswer a, int P, int Q) {
        told.push_back(std::to_string(int(a)) + ":" + std::to_string(P) + "," + std::to_string(Q));
    };
    const auto drop = [&](int element, int slot) {
        model.TakeUp(element, 0, 0);
        model.DropOn(slot);
    };
    // x²=y² goes into P and x=y into Q. The two verdict drops judge the lines between them.
    drop(ConditionSquares, SlotP);
    drop(ConditionXEqualsY, SlotQ);
    drop(VerdictTrue, SlotForward);    // x²=y² => x=y is false
    drop(VerdictTrue, SlotConverse);   // x=y => x²=y² holds
    // With both verdicts right, the stage moves to the relation step. The next condition drop is
    // refused and nothing is told.
    drop(VerdictFalse, SlotForward);
    drop(ConditionX0, SlotP);          // no drop at this stage: nothing to tell
    drop(RelationBoth, SlotRelation);  // x²=y² is necessary, not sufficient
    model.PutBack();
    const std::string pair = ":" + std::to_string(ConditionSquares) + "," + std::to_string(ConditionXEqualsY);
    const auto as = [&](DropAnswer a) { return std::to_string(int(a)) + pair; };
    // Four answers in order: the wrong forward verdict, the right converse, the right forward
    // verdict, and the wrong relation.
    EXPECT_EQ(told, (std::vector<std::string>{as(DropAnswer::Wrong), as(DropAnswer::Right), as(DropAnswer::Right),
                                              as(DropAnswer::Wrong)}));

    // A model on the current state but with a missing picture, so any redraw it tries throws.
    Exercise broken{board, BoardFile() + ".missing", model.State()};
    told.clear();
    broken.OnAnswer = model.OnAnswer;
    broken.TakeUp(RelationNecessary, 0, 0);
    // The drop throws on the redraw, yet the Done answer has already been told. OnAnswer runs
    // before the board is repainted.
    EXPECT_ANY_THROW(broken.DropOn(SlotRelation));
    EXPECT_EQ(told, std::vector<std::string>{as(DropAnswer::Done)}) << "the answer stands without its frame";
}
