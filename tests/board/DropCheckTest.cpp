// The reasons a drop goes back, and what an accepted drop answers, checked against the exercise
// model itself over every state it can reach.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>

#include "board/DropCheck.h"
#include "board/Exercise.h"
#include "board/Judgement.h"
#include "tests/board/BoardOnForm.h"

namespace {

ExerciseState At(int stage, int p, int q) {
    ExerciseState s;
    s.Stage = stage;
    if (p) s.Slot(SlotP) = {true, p};
    if (q) s.Slot(SlotQ) = {true, q};
    s.PSideShown = s.QSideShown = p && q;
    return s;
}

TEST(DropCheck, TheRefusalsThePupilMeetsMostSayWhy) {
    struct Case {
        const char* name;
        ExerciseState before;
        int element, place;
        const char* reason;
    } cases[] = {
        {"a relation before both verdicts are right", At(StageVerdicts, 7, 14), RelationSufficient, SlotRelation,
         "两个判断都对了，才能选关系"},
        {"a verdict before p and q are filled", At(StagePQ, 7, 0), VerdictTrue, SlotForward, "先把两个条件放进 p 和 q"},
        {"the same condition into p and q", At(StagePQ, 7, 0), ConditionXEqualsY, SlotQ, "p 和 q 不能是同一个条件"},
        {"a condition into a verdict cell", At(StagePQ, 0, 0), ConditionX0, SlotConverse, "条件只能放进 p 或 q"},
        {"outside any cell", At(StageVerdicts, 8, 9), VerdictFalse, NoElement, "要放进下面的格子里"},
        {"a condition once p and q are set", At(StageRelation, 8, 9), ConditionY0, SlotP, "要换条件，先按“清除”"},
        {"anything before the palette", At(StageNoPalette, 0, 0), ConditionX0, SlotP, "先按“元素库”，再拖条件"},
        {"a condition into the other cell", At(StagePQ, 7, 0), ConditionX0, SlotQ, ""},
        {"a condition replacing its own", At(StagePQ, 7, 0), ConditionXEqualsY, SlotP, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RefusalReason(c.before, c.element, c.place), c.reason) << c.name;
}

// What tells two resting states apart for the drop rules: a verdict's or relation's content
// counts only while its slot is filled, but P and Q keep theirs when emptied, so that a rule
// reading an emptied slot's content would show.
std::string KeyOf(ExerciseState s) {
    for (int slot : {SlotForward, SlotConverse, SlotRelation})
        if (!s.Slot(slot).Filled) s.Slot(slot).Content = NoElement;
    std::string key;
    for (int v : {s.Stage, int(s.PSideShown), int(s.QSideShown), int(s.ForwardCorrect), int(s.ConverseCorrect)})
        key += std::to_string(v) + ",";
    for (const SlotContent& slot : s.Slots) key += std::to_string(slot.Filled) + ":" + std::to_string(slot.Content) + ",";
    return key;
}

class EveryDrop : public ::testing::Test, protected BoardOnForm {};

// Every state the buttons and drops reach, every element let go over every slot, over nothing
// and over an element's rectangle: the model takes it exactly where no reason is given, and
// what it judges is what AnswerOf says.
TEST_F(EveryDrop, TheModelRefusesExactlyTheDropsThatHaveAReason) {
    const std::string picture = BoardFile();
    const int places[] = {NoElement, VerdictTrue, ConditionXY0, SlotP, SlotQ, SlotForward, SlotConverse, SlotRelation};
    std::set<std::string> seen{KeyOf({})};
    std::deque<ExerciseState> todo{ExerciseState{}};
    std::map<std::string, int> reasons;
    std::set<int> stages;
    int accepted = 0, done = 0;
    const auto reach = [&](const ExerciseState& s) {
        if (seen.insert(KeyOf(s)).second) todo.push_back(s);
    };
    while (!todo.empty()) {
        const ExerciseState before = todo.front();
        todo.pop_front();
        stages.insert(before.Stage);
        for (auto button : {&Exercise::ShowPalette, &Exercise::Clear}) {
            Exercise e(board, picture, before);
            (e.*button)();
            reach(e.State());
        }
        for (int element = 1; element <= LastElement; ++element)
            for (int place : places) {
                Exercise e(board, picture, before);
                const bool draggable = e.Draggable(element);
                e.TakeUp(element, 0, 0);
                e.DropOn(place);
                const ExerciseState& after = e.State();
                ASSERT_EQ(after.Violations(true), "");
                reach(after);
                // A slot that held the element already holds it after a refusal too; then the
                // model took it only if it let the element move at all.
                const bool lands = place >= kFirstSlot && after.Slot(place).Filled && after.Slot(place).Content == element;
                const bool heldBefore =
                    place >= kFirstSlot && before.Slot(place).Filled && before.Slot(place).Content == element;
                const bool taken = lands && (!heldBefore || draggable);
                const std::string& why = RefusalReason(before, element, place);
                const DropAnswer answer = AnswerOf(before, element, place);
                const std::string where = KeyOf(before) + " element " + std::to_string(element) + " onto " +
                                          std::to_string(place);
                EXPECT_EQ(why.empty(), taken) << where << ": " << why;
                ++reasons[why];
                accepted += taken;
                if (!taken || IsCondition(element)) {
                    EXPECT_EQ(answer, DropAnswer::None) << where;
                } else if (IsVerdictWord(element)) {
                    const bool right = place == SlotForward ? after.ForwardCorrect : after.ConverseCorrect;
                    EXPECT_EQ(answer, right ? DropAnswer::Right : DropAnswer::Wrong) << where;
                } else {
                    EXPECT_EQ(after.Stage, StageRelation) << where;
                    const bool right = element == RightRelation(after.P(), after.Q());
                    EXPECT_EQ(answer, right ? DropAnswer::Done : DropAnswer::Wrong) << where;
                    done += right;
                }
            }
    }
    EXPECT_EQ(stages, (std::set<int>{StageNoPalette, StagePQ, StageVerdicts, StageRelation}));
    EXPECT_GT(accepted, 0);
    EXPECT_GT(done, 0);
    // Every kind of refusal occurred: the walk went everywhere the reasons speak of.
    reasons.erase("");
    EXPECT_EQ(reasons.size(), 10u);
    RecordProperty("states", int(seen.size()));
}

}  // namespace
