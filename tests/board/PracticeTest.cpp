// Practice in the mode 讲解: posing a pair on the board as the pupil's drops would fill it, and
// the record of judged drops with the order in which the pairs not yet done are posed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BoardItems.h"
#include "board/Exercise.h"
#include "board/Practice.h"
#include "tests/board/BoardOnForm.h"

using namespace tk;

namespace {

// The board after a pupil dragged p into P and q into Q, from a fresh palette.
std::vector<TColor> DroppedBoard(int p, int q, ExerciseState& state) {
    // The reference is built on its own board through the pupil's path, a palette then a take-up
    // and drop for each condition, so Pose's picture is measured against real drops.
    BoardOnForm on;
    Exercise e(on.board, BoardFile());
    e.ShowPalette();
    for (const auto& [element, slot] : {std::pair<int, int>{p, SlotP}, std::pair<int, int>{q, SlotQ}}) {
        e.TakeUp(element, 0, 0);
        e.DropOn(slot);
    }
    // The state is copied out through the parameter because the Exercise ends with this function.
    state = e.State();
    return on.board.Picture().Graphic()->Pixels().pixels;
}

// Whatever the board held before, posing leaves the state and the picture the pupil's two
// drops would have left on a fresh palette.
TEST(Pose, FillsPAndQAsTheirDropsWouldWhateverTheBoardHeld) {
    // Each entry brings a fresh Exercise to a different point before Pose: nothing shown, a
    // palette, verdicts dropped with an explanation, or an element chosen and previewed mid-drag.
    const struct {
        const char* name;
        std::function<void(Exercise&)> before;
    } boards[] = {
        {"the title's hint, no palette yet", [](Exercise&) {}},
        {"a palette", [](Exercise& e) { e.ShowPalette(); }},
        {"verdicts judged and an explanation",
         [](Exercise& e) {
             e.ShowPalette();
             e.TakeUp(ConditionXEqualsY, 0, 0);
             e.DropOn(SlotP);
             e.TakeUp(ConditionSquares, 0, 0);
             e.DropOn(SlotQ);
             e.TakeUp(VerdictTrue, 0, 0);
             e.DropOn(SlotForward);
             e.TakeUp(VerdictTrue, 0, 0);
             e.DropOn(SlotConverse);
             e.Explain("一句话");
         }},
        {"an element held across the board",
         [](Exercise& e) {
             e.ShowPalette();
             e.Choose(ConditionY0);
             e.PreviewAt(300, 200);
         }},
    };
    const std::pair<int, int> pairs[] = {{ConditionXEqualsY, ConditionSquares}, {ConditionSquares, ConditionX0OrY0},
                                         {ConditionXAbove3, ConditionXAboveMinus1}};
    // Matching the dropped picture pixel for pixel from every starting board means Pose has to
    // undo whatever the earlier steps drew or held.
    for (const auto& [p, q] : pairs) {
        ExerciseState dropped;
        const std::vector<TColor> want = DroppedBoard(p, q, dropped);
        for (const auto& b : boards) {
            BoardOnForm on;
            Exercise e(on.board, BoardFile());
            b.before(e);
            e.Pose(p, q);
            const ExerciseState& s = e.State();
            EXPECT_EQ(s.Stage, StageVerdicts) << b.name;
            EXPECT_EQ(s.P(), p) << b.name;
            EXPECT_EQ(s.Q(), q) << b.name;
            EXPECT_TRUE(s.PSideShown && s.QSideShown) << b.name;
            for (int slot : {SlotForward, SlotConverse, SlotRelation}) EXPECT_FALSE(s.Slot(slot).Filled) << b.name;
            EXPECT_FALSE(s.ForwardCorrect || s.ConverseCorrect) << b.name;
            EXPECT_FALSE(s.Dragging || s.Held) << b.name;
            EXPECT_TRUE(s.Explanation.empty()) << b.name;
            EXPECT_EQ(s.Violations(true), "") << b.name;
            EXPECT_EQ(on.board.Picture().Graphic()->Pixels().pixels, want) << b.name << ": " << p << ", " << q;
            EXPECT_EQ(e.Reachable(), (std::vector<int>{VerdictTrue, VerdictFalse})) << "the pupil judges next";
        }
    }
}

// Pose refuses the same condition twice, a verdict, a slot and NoElement with invalid_argument,
// and the board stays at StagePQ with P empty, so each check comes before any change.
TEST(Pose, TakesOnlyTwoDifferentConditions) {
    BoardOnForm on;
    Exercise e(on.board, BoardFile());
    e.ShowPalette();
    const std::pair<int, int> notPairs[] = {
        {ConditionX0, ConditionX0}, {VerdictTrue, ConditionX0}, {ConditionX0, SlotQ}, {NoElement, ConditionY0}};
    for (const auto& [p, q] : notPairs)
        EXPECT_THROW(e.Pose(p, q), std::invalid_argument) << p << ", " << q;
    EXPECT_EQ(e.State().Stage, StagePQ) << "the board as it was";
    EXPECT_FALSE(e.State().Slot(SlotP).Filled);
}

// A storage that keeps one record in memory and counts what is asked of it.
class FakeStorage final : public RecordStorage {
public:
    // Load hands back kept and message on every call whatever the time; the counter shows how
    // often Practice reads.
    Loaded Load(std::time_t) override {
        ++loads;
        return {kept, message};
    }
    // An empty string reports success; the saved record replaces kept so tests can compare it with
    // Practice's.
    std::string Save(const PracticeRecord& record) override {
        ++saves;
        kept = record;
        return "";
    }
    std::string Export(const PracticeRecord&, std::time_t) override { return "exported"; }

    PracticeRecord kept;
    std::string message;
    int loads = 0, saves = 0;
};

// Tests here only compare LocalTimeText of this value with itself, so they hold in any time zone.
constexpr std::time_t kNoon = 1797134400;

// Open loads once and returns the storage message only the first time; a second call returns empty
// without loading, and reading never saves.
TEST(Practice, ReadsTheKeptRecordOnceAndTellsItsMessageOnce) {
    FakeStorage storage;
    storage.kept.NoteDone(ConditionX0, ConditionY0, LocalTimeText(kNoon));
    storage.message = "读不了";
    Practice practice(storage, 1);
    EXPECT_FALSE(practice.IsOpen());
    EXPECT_EQ(practice.Open(kNoon), "读不了");
    EXPECT_EQ(practice.Record(), storage.kept);
    EXPECT_EQ(practice.Open(kNoon), "") << "told once";
    EXPECT_EQ(storage.loads, 1);
    EXPECT_EQ(storage.saves, 0) << "reading writes nothing";
}

// Note returns whether the record changed: None and Right change nothing; Wrong counts for its own
// ordered pair, so q,p gets a count of its own; p,p is no pair and is ignored without throwing;
// Done marks p,q with the time, after which Wrong and Done change nothing.
TEST(Practice, WrongAnswersCountForTheirPairUntilItIsDone) {
    FakeStorage storage;
    Practice practice(storage, 1);
    practice.Open(kNoon);
    const int p = ConditionSquares, q = ConditionXEqualsY;
    const struct {
        DropAnswer answer;
        int p, q;
        bool changes;
        int wrong;
        bool done;
    } steps[] = {
        {DropAnswer::None, p, q, false, 0, false},   {DropAnswer::Right, p, q, false, 0, false},
        {DropAnswer::Wrong, p, q, true, 1, false},   {DropAnswer::Wrong, p, q, true, 2, false},
        {DropAnswer::Wrong, q, p, true, 2, false},   {DropAnswer::Wrong, p, p, false, 2, false},
        {DropAnswer::Done, p, q, true, 2, true},     {DropAnswer::Wrong, p, q, false, 2, true},
        {DropAnswer::Done, p, q, false, 2, true},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(practice.Note(s.answer, s.p, s.q, kNoon), s.changes) << int(s.answer) << " on " << s.p << ", " << s.q;
        EXPECT_EQ(practice.Record().Of(p, q).WrongAnswers, s.wrong);
        EXPECT_EQ(practice.Record().Of(p, q).Done, s.done);
    }
    EXPECT_EQ(practice.Record().Of(q, p).WrongAnswers, 1) << "the reversed pair is a pair of its own";
    EXPECT_EQ(practice.Record().Of(p, q).When, LocalTimeText(kNoon));
    EXPECT_EQ(practice.Record().DoneCount(), 1);
    // Note only changes the record in memory; Save is what writes it to storage.
    EXPECT_EQ(storage.saves, 0) << "keeping is the caller's step";
    EXPECT_EQ(practice.Save(), "");
    EXPECT_EQ(storage.kept, practice.Record());
}

TEST(Practice, PosesThePairsNotDoneInTheSeedsOrderAndMovesOnWhenAskedAgain) {
    FakeStorage storage;
    const PracticeOrder order(99);
    const auto& o = order.Order();
    // o[1] is done before Open, so Next gives o[0] and then, asked again without a note, skips
    // past o[0] and the done o[1] to o[2].
    storage.kept.NoteDone(PairAt(o[1]).P, PairAt(o[1]).Q, LocalTimeText(kNoon));
    Practice practice(storage, 99);
    practice.Open(kNoon);
    EXPECT_EQ(practice.Next(), PairAt(o[0]));
    EXPECT_EQ(practice.Next(), PairAt(o[2])) << "asked again before finishing: the next not done";
    const ConditionPair third = PairAt(o[3]);
    EXPECT_EQ(practice.Next(), third);
    // With o[3] done, Next moves on from the pair posed last and gives o[4], ahead of the still
    // open o[0] and o[2].
    practice.Note(DropAnswer::Done, third.P, third.Q, kNoon);
    EXPECT_EQ(practice.Next(), PairAt(o[4]));
    // Noting every pair done, already done ones included, leaves nothing to pose.
    for (int i = 0; i < kPairCount; ++i) practice.Note(DropAnswer::Done, PairAt(i).P, PairAt(i).Q, kNoon);
    EXPECT_FALSE(practice.Next().has_value()) << "all 56 done";
    // Clearing empties the record, so Next has pairs to offer again.
    practice.Clear();
    EXPECT_EQ(practice.Record(), PracticeRecord{});
    EXPECT_TRUE(practice.Next().has_value());
}

}  // namespace
