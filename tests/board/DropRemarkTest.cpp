// What the mode 讲解 says of each drop: the reason of a refusal, the line a verdict judges with why
// it is true or false, the rule of a relation; in red for a wrong answer. And each text the board
// can be asked to say fits the explanation area's two lines whole.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardDrawing.h"
#include "board/Conditions.h"
#include "board/DropRemark.h"
#include "board/Explanation.h"
#include "board/ExplanationLines.h"
#include "board/Judgement.h"
#include "tests/board/BoardOnForm.h"

namespace {

using Tone = ExplanationTone;

// Builds a resting state: a zero for p or q leaves that slot empty. Both sides show only when both
// conditions are given. The two correctness flags are set as the caller asks, without a verdict
// placed in either cell.
ExerciseState At(int stage, int p, int q, bool forwardRight = false, bool converseRight = false) {
    ExerciseState s;
    s.Stage = stage;
    if (p) s.Slot(SlotP) = {true, p};
    if (q) s.Slot(SlotQ) = {true, q};
    s.PSideShown = s.QSideShown = p && q;
    s.ForwardCorrect = forwardRight;
    s.ConverseCorrect = converseRight;
    return s;
}

// Each row gives the exact text and tone expected for one drop. A wrong verdict or relation is a
// Mistake. Refusals and right answers are Calm. A drop that lands with nothing to judge, or no
// element at all, says nothing.
TEST(DropRemark, EachKindOfDropSaysItsOwnThing) {
    constexpr int X = ConditionXEqualsY, Squares = ConditionSquares;
    const struct Case {
        const char* name;
        ExerciseState before;
        int element, place;
        const char* says;
        Tone tone;
    } cases[] = {
        {"a false line judged true", At(StageVerdicts, Squares, X), VerdictTrue, SlotForward,
         "p⇒q 是假命题，反例 x=1, y=-1: x²=y² 成立，x=y 不成立", Tone::Mistake},
        {"a true line judged false", At(StageVerdicts, X, Squares), VerdictFalse, SlotForward,
         "p⇒q 是真命题：两边同时平方", Tone::Mistake},
        {"the converse, false, judged true", At(StageVerdicts, X, Squares), VerdictTrue, SlotConverse,
         "q⇒p 是假命题，反例 x=1, y=-1: x²=y² 成立，x=y 不成立", Tone::Mistake},
        {"the converse, true, judged false", At(StageVerdicts, Squares, X), VerdictFalse, SlotConverse,
         "q⇒p 是真命题：两边同时平方", Tone::Mistake},
        {"a true line judged true", At(StageVerdicts, ConditionX0, ConditionXY0), VerdictTrue, SlotForward,
         "p⇒q 是真命题：0乘任何数都得0", Tone::Calm},
        {"a false line judged false", At(StageVerdicts, ConditionX0, ConditionXY0), VerdictFalse, SlotConverse,
         "q⇒p 是假命题，反例 x=1, y=0: xy=0 成立，x=0 不成立", Tone::Calm},
        {"a wrong relation", At(StageRelation, X, Squares, true, true), RelationNecessary, SlotRelation,
         "p⇒q 是真命题，q⇒p 是假命题，所以 p 是 q 的充分非必要条件", Tone::Mistake},
        {"the right relation", At(StageRelation, ConditionXY0, ConditionX0OrY0, true, true), RelationBoth,
         SlotRelation, "p⇒q 是真命题，q⇒p 是真命题，所以 p 是 q 的充要条件", Tone::Calm},
        {"a relation before both verdicts are right", At(StageVerdicts, X, Squares, true), RelationSufficient,
         SlotRelation, "两个判断都对了，才能选关系", Tone::Calm},
        {"a verdict before p and q are filled", At(StagePQ, X, 0), VerdictTrue, SlotForward,
         "先把两个条件放进 p 和 q", Tone::Calm},
        {"the same condition into p and q", At(StagePQ, X, 0), X, SlotQ, "p 和 q 不能是同一个条件", Tone::Calm},
        {"a condition onto a line", At(StagePQ, X, 0), ConditionY0, SlotForward, "条件只能放进 p 或 q", Tone::Calm},
        {"a verdict onto p", At(StageVerdicts, X, Squares), VerdictFalse, SlotP, "真命题、假命题放进“判断真假”格",
         Tone::Calm},
        {"a relation onto a line", At(StageRelation, X, Squares, true, true), RelationBoth, SlotConverse,
         "条件关系放进最右边的格子", Tone::Calm},
        {"a verdict onto empty board", At(StageVerdicts, X, Squares), VerdictFalse, NoElement, "要放进下面的格子里",
         Tone::Calm},
        {"a verdict onto another element", At(StageVerdicts, X, Squares), VerdictFalse, ConditionY0,
         "要放进下面的格子里", Tone::Calm},
        {"a verdict once both are right", At(StageRelation, X, Squares, true, true), VerdictTrue, SlotForward,
         "两个判断都对了，接着选关系", Tone::Calm},
        {"a condition once the lines show", At(StageVerdicts, X, Squares), ConditionY0, SlotP, "要换条件，先按“清除”",
         Tone::Calm},
        {"anything before the palette", At(StageNoPalette, 0, 0), RelationBoth, SlotRelation,
         "先按“元素库”，再拖条件", Tone::Calm},
        {"a condition that lands", At(StagePQ, X, 0), ConditionY0, SlotQ, "", Tone::Calm},
        {"nothing carried", At(StageVerdicts, X, Squares), NoElement, SlotForward, "", Tone::Calm},
    };
    // RemarkOn only looks at the state before the drop, so each row is checked without a model or
    // a board.
    for (const Case& c : cases) {
        const Remark r = RemarkOn(c.before, c.element, c.place);
        EXPECT_EQ(r.Text, c.says) << c.name;
        EXPECT_EQ(r.Tone, c.tone) << c.name;
    }
}

// Every verdict on every line of the 56 pairs: the line is named by its cell's heading, with the
// verdict that is right for it and why; the tone tells a wrong verdict from a right one.
TEST(DropRemark, EveryVerdictOnEveryPairNamesItsLineAndSaysWhy) {
    // PairAt walks all kPairCount ordered pairs of distinct conditions.
    for (int i = 0; i < kPairCount; ++i) {
        const auto [p, q] = PairAt(i);
        const ExerciseState before = At(StageVerdicts, p, q);
        for (const int slot : {SlotForward, SlotConverse}) {
            const bool forward = slot == SlotForward;
            // For the converse the operands swap, so the line checked is always a⇒b, with a the
            // condition on the left of the arrow.
            const int a = forward ? p : q, b = forward ? q : p;
            const std::string why = WhyLine(a, b);
            ASSERT_FALSE(why.empty());
            // The prefix depends only on whether a implies b. A true line is followed by its
            // reason, and a false one by a counterexample. Both verdicts therefore get the same
            // text, and only the tone tells them apart.
            const std::string line = std::string(forward ? "p⇒q" : "q⇒p") + (Implies(a, b) ? " 是真命题：" : " 是假命题，反例 ");
            for (const int verdict : {VerdictTrue, VerdictFalse}) {
                const Remark r = RemarkOn(before, verdict, slot);
                const std::string where = ConditionOf(p).Text + std::string(", ") + ConditionOf(q).Text;
                EXPECT_EQ(r.Text, line + why) << where;
                EXPECT_EQ(r.Tone, VerdictIsRight(slot, verdict, p, q) ? Tone::Calm : Tone::Mistake) << where;
                // Comparing addresses shows that RemarkOn returns the string held by LineRemark
                // for that slot and pair, rather than building a new one.
                EXPECT_EQ(&r.Text, &LineRemark(slot, p, q)) << "made once";
            }
        }
    }
    // The same condition twice, or a slot that is not a line cell, gives an empty remark.
    EXPECT_EQ(LineRemark(SlotForward, ConditionX0, ConditionX0), "");
    EXPECT_EQ(LineRemark(SlotRelation, ConditionX0, ConditionY0), "");
}

// Each line of the 56 pairs and each rule, in the area's font: nothing is cut, and a text in
// two lines breaks after a mark or at a space.
class RemarkLines : public ::testing::Test, protected BoardOnForm {};

TEST_F(RemarkLines, EveryTextFitsTheAreaWhole) {
    // The canvas measures text in the board picture's font settings, so the picture is loaded
    // before any measuring.
    ReloadBoard(board, BoardFile());
    tk::TCanvas& c = board.Canvas();
    // Every text is measured in the Mistake tone's font, one font for all the texts checked.
    SelectExplanationFont(board, Tone::Mistake);
    int twoLines = 0;
    for (int i = 0; i < kPairCount; ++i) {
        const auto [p, q] = PairAt(i);
        // Three texts per pair: the forward line, the converse line and the relation rule.
        for (const std::string& text : {LineRemark(SlotForward, p, q), LineRemark(SlotConverse, p, q), RelationRule(p, q)}) {
            const auto lines = FitExplanation(c, text, kExplanationWidth);
            SCOPED_TRACE(text + " → " + lines[0] + " / " + lines[1]);
            EXPECT_LE(ExplanationWidth(c, lines[0]), kExplanationWidth);
            EXPECT_LE(ExplanationWidth(c, lines[1]), kExplanationWidth);
            // Sizes are in bytes of the UTF-8 text. If the two lines together are one byte shorter
            // than the text, the break removed a single space. For example, a 40-byte text split
            // into 25 and 14 bytes broke at a space.
            const bool atSpace = lines[1].size() + lines[0].size() + 1 == text.size();
            EXPECT_EQ(atSpace ? lines[0] + " " + lines[1] : lines[0] + lines[1], text) << "nothing is cut";
            if (!lines[1].empty()) {
                ++twoLines;
                // Without a dropped space, the first line must end with a full-width comma or
                // colon.
                EXPECT_TRUE(atSpace || lines[0].ends_with("，") || lines[0].ends_with("：")) << "a break of its own";
            }
        }
    }
    // More two-line texts than pairs means the relation rules, not only the lines, wrap.
    EXPECT_GT(twoLines, kPairCount) << "the rules take two lines";
}

}  // namespace
