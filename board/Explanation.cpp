/*
 * Builds the explanation texts for every ordered pair of conditions once, on first use, and hands
 * out references to them that stay valid for the program's life. A false implication gets a
 * counterexample found by searching a half-step grid, a true one gets its line from kReasons, and
 * every pair gets the sentence leading from its two verdicts to its relation. Any other pair of
 * numbers gets one shared empty string.
 */
#include "board/Explanation.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "board/Conditions.h"
#include "board/Judgement.h"

namespace {

// Why each true implication holds, one line each, short enough for the board.
struct Reason {
    int When, Then;
    const char* Text;
};
constexpr Reason kReasons[] = {
    {ConditionXEqualsY, ConditionSquares, "两边同时平方"},
    {ConditionXAbove3, ConditionXAboveMinus1, "比3大的数也比-1大"},
    {ConditionX0, ConditionXY0, "0乘任何数都得0"},
    {ConditionXY0, ConditionX0OrY0, "积为0，至少一个因数为0"},
    {ConditionX0OrY0, ConditionXY0, "有一个因数为0，积就为0"},
    {ConditionY0, ConditionXY0, "0乘任何数都得0"},
    {ConditionX0, ConditionXAboveMinus1, "0比-1大"},
    {ConditionX0, ConditionX0OrY0, "“或”只要一边成立就成立"},
    {ConditionY0, ConditionX0OrY0, "“或”只要一边成立就成立"},
};

constexpr int kLimit = 5;  // witnesses are searched from -5 to 5

bool IsHalf(double v) { return v != std::floor(v); }

// The tuple compares field by field and false sorts before true. For (1,-1) against (-1,1) the
// first four fields tie at (false, 2, 2, 1), and x<0 is false only for the first, so x=1, y=-1
// wins.
auto Rank(const Witness& w) {
    const double ax = std::fabs(w.X), ay = std::fabs(w.Y);
    return std::make_tuple(IsHalf(w.X) || IsHalf(w.Y), (w.X != 0) + (w.Y != 0), ax + ay, ax, w.X < 0, w.Y < 0);
}

// A value as the board writes numbers: the integers plainly, halves with one decimal, and the
// minus sign as the palette's x>-1 has it.
std::string Number(double v) {
    char text[16];
    // Zero is passed as +0.0 so that a negative zero would never print as "-0"; 0.5 prints as
    // "0.5", -3 as "-3".
    std::snprintf(text, sizeof text, IsHalf(v) ? "%.1f" : "%.0f", v == 0 ? 0.0 : v);
    return text;
}

struct Texts {
    std::array<std::string, kPairCount> counterexample, reason, rule;
};

std::string MakeCounterexample(int a, int b) {
    const std::optional<Witness> w = FindWitness(a, b);
    if (!w) return {};
    return "x=" + Number(w->X) + ", y=" + Number(w->Y) + ": " + ConditionOf(a).Text + " 成立，" + ConditionOf(b).Text +
           " 不成立";
}

std::string MakeRule(int p, int q) {
    const auto verdict = [](bool holds) { return BoardItems[holds ? VerdictTrue : VerdictFalse].Caption; };
    return std::string("p⇒q 是") + verdict(Implies(p, q)) + "，q⇒p 是" + verdict(Implies(q, p)) + "，所以 p 是 q 的" +
           BoardItems[RightRelation(p, q)].Caption;
}

const Texts& AllTexts() {
    static const Texts texts = [] {
        Texts t;
        for (int i = 0; i < kPairCount; ++i) {
            const auto [p, q] = PairAt(i);
            // True lines keep an empty counterexample, which is what Counterexample returns for
            // them.
            if (!Implies(p, q)) t.counterexample[i] = MakeCounterexample(p, q);
            t.rule[i] = MakeRule(p, q);
        }
        // Each reason is stored at its ordered pair's index, so a reason for a => b is never found
        // for b => a.
        for (const Reason& r : kReasons) t.reason[PairIndex(r.When, r.Then)] = r.Text;
        return t;
    }();
    return texts;
}

// The static empty string gives non-pairs a reference that outlives the call.
const std::string& Pick(const std::array<std::string, kPairCount>& texts, int a, int b) {
    static const std::string none;
    return IsPair(a, b) ? texts[PairIndex(a, b)] : none;
}

}  // namespace

bool SimplerWitness(const Witness& a, const Witness& b) { return Rank(a) < Rank(b); }

std::optional<Witness> FindWitness(int when, int then) {
    if (!IsCondition(when) || !IsCondition(then)) return std::nullopt;
    const Condition &p = ConditionOf(when), &q = ConditionOf(then);
    std::optional<Witness> best;
    // Doubled coordinates step by one, so x2 from -10 to 10 gives x from -5 to 5 in halves: 21
    // values each, 441 points.
    for (int x2 = -2 * kLimit; x2 <= 2 * kLimit; ++x2)
        for (int y2 = -2 * kLimit; y2 <= 2 * kLimit; ++y2) {
            const Witness w{x2 / 2.0, y2 / 2.0};
            // Rank separates every two points, so the kept witness does not depend on the scan
            // order.
            if (p.Holds(w.X, w.Y) && !q.Holds(w.X, w.Y) && (!best || SimplerWitness(w, *best))) best = w;
        }
    return best;
}

const std::string& Counterexample(int a, int b) { return Pick(AllTexts().counterexample, a, b); }

const std::string& ReasonItHolds(int a, int b) { return Pick(AllTexts().reason, a, b); }

const std::string& WhyLine(int a, int b) { return Implies(a, b) ? ReasonItHolds(a, b) : Counterexample(a, b); }

const std::string& RelationRule(int p, int q) { return Pick(AllTexts().rule, p, q); }
