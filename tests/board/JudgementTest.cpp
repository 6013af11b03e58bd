#include <gtest/gtest.h>

#include "board/BoardItems.h"
#include "board/Judgement.h"

namespace {

// What P is for Q, for every pair of different conditions 7..14: rows P, columns Q.
constexpr int kRelation[8][8] = {
    {0, 6, 6, 6, 6, 6, 6, 4},  // x=y
    {6, 0, 6, 6, 4, 4, 4, 6},  // x=0
    {6, 6, 0, 6, 4, 6, 4, 6},  // y=0
    {6, 6, 6, 0, 6, 4, 6, 6},  // x>3
    {6, 3, 3, 6, 0, 6, 5, 6},  // xy=0
    {6, 3, 6, 3, 6, 0, 6, 6},  // x>-1
    {6, 3, 3, 6, 5, 6, 0, 6},  // x=0或y=0
    {3, 6, 6, 6, 6, 6, 6, 0},  // x²=y²
};

TEST(Judgement, RelationOfEveryOrderedPair) {
    int counts[7] = {};
    for (int p = 7; p <= 14; ++p)
        for (int q = 7; q <= 14; ++q) {
            if (p == q) continue;
            const int expected = kRelation[p - 7][q - 7];
            EXPECT_EQ(RightRelation(p, q), expected) << p << " for " << q;
            ++counts[expected];
            // The verdicts agree with the relation: true is right exactly where the line holds.
            const bool forward = expected == 4 || expected == 5, converse = expected == 3 || expected == 5;
            EXPECT_EQ(VerdictIsRight(SlotForward, 1, p, q), forward);
            EXPECT_EQ(VerdictIsRight(SlotForward, 2, p, q), !forward);
            EXPECT_EQ(VerdictIsRight(SlotConverse, 1, p, q), converse);
            EXPECT_EQ(VerdictIsRight(SlotConverse, 2, p, q), !converse);
        }
    EXPECT_EQ(counts[5], 2);
    EXPECT_EQ(counts[4], 7);
    EXPECT_EQ(counts[3], 7);
    EXPECT_EQ(counts[6], 40);
}

TEST(Judgement, NamedCases) {
    struct Case {
        int p, q;
        int rightOn17, rightOn18, relation;
    } cases[] = {
        {7, 14, 1, 2, 4},    // x=y, x²=y²
        {14, 7, 2, 1, 3},    // x²=y², x=y
        {11, 13, 1, 1, 5},   // xy=0, x=0或y=0
        {13, 11, 1, 1, 5},
        {8, 9, 2, 2, 6},     // x=0, y=0
        {12, 10, 2, 1, 3},   // x>-1, x>3
        {10, 11, 2, 2, 6},   // x>3, xy=0
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(VerdictIsRight(SlotForward, c.rightOn17, c.p, c.q)) << c.p << "," << c.q;
        EXPECT_FALSE(VerdictIsRight(SlotForward, 3 - c.rightOn17, c.p, c.q)) << c.p << "," << c.q;
        EXPECT_TRUE(VerdictIsRight(SlotConverse, c.rightOn18, c.p, c.q)) << c.p << "," << c.q;
        EXPECT_FALSE(VerdictIsRight(SlotConverse, 3 - c.rightOn18, c.p, c.q)) << c.p << "," << c.q;
        EXPECT_EQ(RightRelation(c.p, c.q), c.relation) << c.p << "," << c.q;
    }
}

TEST(Judgement, ImplicationIsDirectedAndNotChained) {
    EXPECT_TRUE(Implies(10, 12));
    EXPECT_FALSE(Implies(12, 10));
    // Chaining xy=0 => x=0或y=0 => xy=0 would pair a condition with itself.
    for (int c = 7; c <= 14; ++c) EXPECT_FALSE(Implies(c, c));
}

}  // namespace
