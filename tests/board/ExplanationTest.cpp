// The conditions as predicates, the judgement's table against them, and the texts that explain
// a judgement: counterexamples, reasons and the rule of the relation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/Conditions.h"
#include "board/Explanation.h"
#include "board/Judgement.h"

namespace {

// Every x and y the checks look at: the integers and halves from -5 to 5.
std::vector<Witness> Grid() {
    std::vector<Witness> grid;
    // x2 and y2 step through whole numbers so that halving gives x and y from -5.0 to 5.0 in steps
    // of 0.5. For example, x2 = -3 gives -1.5. The grid then holds 21 × 21 = 441 points.
    for (int x2 = -10; x2 <= 10; ++x2)
        for (int y2 = -10; y2 <= 10; ++y2) grid.push_back({x2 / 2.0, y2 / 2.0});
    return grid;
}

// Looks up a condition by its element number and asks its predicate about one grid point.
bool Holds(int condition, const Witness& w) { return ConditionOf(condition).Holds(w.X, w.Y); }

// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. For example,
// "两边同时平方" is 18 bytes but 6 code points.
std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// Each row checks a condition on both sides of its boundary. For example, x>3 holds at 3.5 but not
// at 3, and x>-1 holds at -0.5 but not at -1.
TEST(Conditions, EachPredicateHoldsAndFailsWhereTheMathSays) {
    struct Point {
        int condition;
        double x, y;
        bool holds;
    } points[] = {
        {ConditionXEqualsY, 2, 2, true},        {ConditionXEqualsY, 2, 2.5, false},
        {ConditionXEqualsY, -1, 1, false},      {ConditionX0, 0, 4, true},
        {ConditionX0, 0.5, 0, false},           {ConditionY0, 3, 0, true},
        {ConditionY0, 0, -0.5, false},          {ConditionXAbove3, 3.5, 0, true},
        {ConditionXAbove3, 3, 0, false},        {ConditionXY0, 0, 5, true},
        {ConditionXY0, 5, 0, true},             {ConditionXY0, 0.5, 0.5, false},
        {ConditionXAboveMinus1, -0.5, 0, true}, {ConditionXAboveMinus1, -1, 0, false},
        {ConditionX0OrY0, 3, 0, true},          {ConditionX0OrY0, 0, -3, true},
        {ConditionX0OrY0, 1, -1, false},        {ConditionSquares, -2, 2, true},
        {ConditionSquares, 2, 1, false},        {ConditionSquares, 0.5, -0.5, true},
    };
    for (const Point& p : points)
        EXPECT_EQ(ConditionOf(p.condition).Holds(p.x, p.y), p.holds)
            << ConditionOf(p.condition).Text << " at " << p.x << ", " << p.y;
    // Each condition's Element field must equal the number it is looked up by.
    for (int e = FirstCondition; e <= LastCondition; ++e) EXPECT_EQ(ConditionOf(e).Element, e);
    EXPECT_STREQ(ConditionOf(ConditionSquares).Text, "x²=y²");
    EXPECT_STREQ(ConditionOf(ConditionXAboveMinus1).Text, "x>-1");
}

// PairIndex and PairAt must be inverse, and each index in [0, kPairCount) must be reached by
// exactly one ordered pair of different conditions.
TEST(Conditions, PairNumbersCoverTheFiftySixOrderedPairsOnce) {
    std::vector<int> seen(kPairCount, 0);
    for (int p = FirstCondition; p <= LastCondition; ++p)
        for (int q = FirstCondition; q <= LastCondition; ++q) {
            // A condition is never paired with itself, so p == q is not given an index.
            if (p == q) continue;
            const int i = PairIndex(p, q);
            ASSERT_GE(i, 0);
            ASSERT_LT(i, kPairCount);
            ++seen[std::size_t(i)];
            EXPECT_EQ(PairAt(i), (ConditionPair{p, q}));
        }
    // A count of 0 would mean an unused index, and a count above 1 would mean two pairs share one
    // index.
    EXPECT_EQ(seen, std::vector<int>(kPairCount, 1));
}

// p⇒q holds on the grid when no point makes p true and q false, and Implies must agree with that
// for every pair.
TEST(Conditions, TheJudgementsTableAgreesWithABruteForceOverTheGrid) {
    int trueOnes = 0;
    for (int i = 0; i < kPairCount; ++i) {
        const auto [p, q] = PairAt(i);
        bool holds = true;
        // Once holds turns false, the && stops evaluating, so the first counterexample settles the
        // pair.
        for (const Witness& w : Grid()) holds = holds && (!Holds(p, w) || Holds(q, w));
        EXPECT_EQ(Implies(p, q), holds) << ConditionOf(p).Text << " => " << ConditionOf(q).Text;
        trueOnes += holds;
    }
    // Exactly 9 of the ordered pairs are implications that hold on the grid.
    EXPECT_EQ(trueOnes, 9);
}

// In each case a must come before b, and both directions are checked, so the order is strict for
// these cases.
TEST(Witnesses, TheOrderIsTotalAndPutsTheSimplerFirst) {
    struct Simpler {
        Witness a, b;
    } cases[] = {
        {{0, 0}, {1, 0}},   {{5, 5}, {0.5, 0}},   {{1, 0}, {1, 1}},    {{2, 0}, {1, 1}},
        {{0, 1}, {1, 0}},   {{1, 1}, {1, -1}},    {{1, -1}, {-1, 1}},  {{-1, 0}, {0, 2}},
        {{1, 1}, {2, -1}},  {{0.5, 1}, {1, 0.5}}, {{0.5, 0}, {0, 1.5}}, {{-4, -5}, {0.5, 0.5}},
    };
    for (const Simpler& c : cases) {
        EXPECT_TRUE(SimplerWitness(c.a, c.b)) << c.a.X << "," << c.a.Y << " before " << c.b.X << "," << c.b.Y;
        EXPECT_FALSE(SimplerWitness(c.b, c.a)) << c.b.X << "," << c.b.Y << " after " << c.a.X << "," << c.a.Y;
    }
    // For any two distinct grid points exactly one must be simpler, and no point is simpler than
    // itself. That makes the order total and strict over all 441 × 441 combinations.
    const std::vector<Witness> grid = Grid();
    for (const Witness& a : grid)
        for (const Witness& b : grid) {
            const bool same = a.X == b.X && a.Y == b.Y;
            ASSERT_EQ(int(SimplerWitness(a, b)) + int(SimplerWitness(b, a)), same ? 0 : 1)
                << a.X << "," << a.Y << " against " << b.X << "," << b.Y;
        }
}

// For a false implication, FindWitness must give a point that makes p true and q false, and no
// counterexample on the grid may be simpler than it.
TEST(Witnesses, EveryFalseImplicationHasTheSimplestCounterexampleAndNoTrueOneHasAny) {
    for (int i = 0; i < kPairCount; ++i) {
        const auto [p, q] = PairAt(i);
        const std::string name = std::string(ConditionOf(p).Text) + " => " + ConditionOf(q).Text;
        const std::optional<Witness> w = FindWitness(p, q);
        if (Implies(p, q)) {
            EXPECT_FALSE(w) << name;
            continue;
        }
        ASSERT_TRUE(w) << name;
        EXPECT_TRUE(Holds(p, *w)) << name;
        EXPECT_FALSE(Holds(q, *w)) << name;
        for (const Witness& other : Grid()) {
            // Points that are not counterexamples are skipped, since only counterexamples compete
            // with the witness.
            if (!Holds(p, other) || Holds(q, other)) continue;
            EXPECT_FALSE(SimplerWitness(other, *w)) << name << ": " << other.X << "," << other.Y << " is simpler";
        }
    }
}

// Each counterexample text must read "x=<x>, y=<y>: <p> 成立，<q> 不成立" with numbers that really make
// p true and q false.
TEST(Witnesses, CounterexampleTextsNameNumbersThatMakePTrueAndQFalse) {
    struct Named {
        int a, b;
        const char* text;
    } named[] = {
        {ConditionSquares, ConditionXEqualsY, "x=1, y=-1: x²=y² 成立，x=y 不成立"},
        {ConditionXY0, ConditionX0, "x=1, y=0: xy=0 成立，x=0 不成立"},
        {ConditionXAboveMinus1, ConditionXAbove3, "x=0, y=0: x>-1 成立，x>3 不成立"},
        {ConditionXEqualsY, ConditionXAboveMinus1, "x=-1, y=-1: x=y 成立，x>-1 不成立"},
        {ConditionXAbove3, ConditionSquares, "x=4, y=0: x>3 成立，x²=y² 不成立"},
    };
    for (const Named& n : named) EXPECT_EQ(Counterexample(n.a, n.b), n.text);

    for (int i = 0; i < kPairCount; ++i) {
        const auto [p, q] = PairAt(i);
        const std::string& text = Counterexample(p, q);
        if (Implies(p, q)) {
            EXPECT_EQ(text, "") << i;
            continue;
        }
        // Read the numbers back as a pupil would check them.
        ASSERT_EQ(text.rfind("x=", 0), 0u) << text;
        char* end = nullptr;
        // strtod reads the number after "x=" and leaves end on the first unread character, which
        // must begin ", y=".
        const double x = std::strtod(text.c_str() + 2, &end);
        ASSERT_EQ(std::string(end, 4), ", y=") << text;
        // Parsing from just past ", y=" moves end onto the colon, so the rest of the text must be
        // exactly the two condition texts with their marks.
        const double y = std::strtod(end + 4, &end);
        EXPECT_EQ(std::string(end), std::string(": ") + ConditionOf(p).Text + " 成立，" + ConditionOf(q).Text + " 不成立");
        EXPECT_TRUE(ConditionOf(p).Holds(x, y)) << text;
        EXPECT_FALSE(ConditionOf(q).Holds(x, y)) << text;
    }
}

// A true implication needs a reason of 1 to 16 code points, and a false one needs an empty reason.
TEST(Reasons, EveryTrueImplicationHasAShortReasonAndNoFalseOneHasAny) {
    EXPECT_EQ(ReasonItHolds(ConditionXEqualsY, ConditionSquares), "两边同时平方");
    for (int i = 0; i < kPairCount; ++i) {
        const auto [p, q] = PairAt(i);
        const std::string& reason = ReasonItHolds(p, q);
        if (Implies(p, q)) {
            EXPECT_NE(reason, "") << i;
            EXPECT_LE(CodePoints(reason), 16u) << reason;
            // Comparing addresses checks that WhyLine returns the very string object that
            // ReasonItHolds returns, not just an equal text.
            EXPECT_EQ(&WhyLine(p, q), &reason) << "a true line judged 假命题 shows why it holds";
        } else {
            EXPECT_EQ(reason, "") << i;
            EXPECT_EQ(&WhyLine(p, q), &Counterexample(p, q)) << "a false line judged 真命题 shows a counterexample";
        }
    }
}

TEST(Rules, TheRuleGoesFromBothVerdictsToTheRelation) {
    // The table is indexed first by whether p⇒q holds, then by whether q⇒p holds. For example,
    // kRules[1][0] is the rule for a sufficient but not necessary condition.
    const char* kRules[2][2] = {
        {"p⇒q 是假命题，q⇒p 是假命题，所以 p 是 q 的既不充分也不必要条件",
         "p⇒q 是假命题，q⇒p 是真命题，所以 p 是 q 的必要非充分条件"},
        {"p⇒q 是真命题，q⇒p 是假命题，所以 p 是 q 的充分非必要条件",
         "p⇒q 是真命题，q⇒p 是真命题，所以 p 是 q 的充要条件"},
    };
    for (int i = 0; i < kPairCount; ++i) {
        const auto [p, q] = PairAt(i);
        EXPECT_EQ(RelationRule(p, q), kRules[Implies(p, q)][Implies(q, p)]) << i;
        // The rule must also contain the caption of the relation element that RightRelation gives
        // for the pair.
        EXPECT_NE(RelationRule(p, q).find(BoardItems[RightRelation(p, q)].Caption), std::string::npos);
    }
}

TEST(Rules, AnythingButTwoDifferentConditionsHasNoText) {
    // These pairs include one condition given twice and numbers such as 0, 15 and -1. Every one of
    // them must yield empty texts from all three text functions and no witness.
    const std::pair<int, int> notPairs[] = {{7, 7}, {0, 7}, {7, 15}, {1, 2}, {3, 14}, {-1, 8}};
    for (auto [a, b] : notPairs) {
        EXPECT_EQ(Counterexample(a, b), "") << a << "," << b;
        EXPECT_EQ(ReasonItHolds(a, b), "") << a << "," << b;
        EXPECT_EQ(RelationRule(a, b), "") << a << "," << b;
        EXPECT_FALSE(FindWitness(a, b)) << a << "," << b;
    }
}

}  // namespace
