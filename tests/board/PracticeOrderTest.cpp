/*
 * Checks PracticeOrder, which turns a seed into a permutation of the kPairCount pair indices and,
 * given the done set and optionally the pair last posed, picks the next pair not done. The first
 * test pins the permutation down: the same for the same seed, each index once, unsorted, and
 * different for each of five seeds. The others walk Next through skipping, moving on, wrapping and
 * running out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "board/PracticeOrder.h"

namespace {

TEST(PracticeOrder, ASeedShufflesEveryPairInOnceAndTheSameSeedTheSameWay) {
    std::array<int, kPairCount> sorted{};
    std::iota(sorted.begin(), sorted.end(), 0);
    std::set<std::array<int, kPairCount>> orders;
    for (std::uint64_t seed : {0u, 1u, 2u, 42u, 1765000000u}) {
        std::array<int, kPairCount> order = PracticeOrder(seed).Order();
        EXPECT_EQ(order, PracticeOrder(seed).Order()) << seed;
        EXPECT_NE(order, sorted) << seed;
        orders.insert(order);
        // The shuffled array goes into the set before sorting; the sorted copy then proves each
        // index appears exactly once.
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, sorted) << seed;
    }
    EXPECT_EQ(orders.size(), 5u) << "each seed its own order";
}

TEST(PracticeOrder, NextSkipsWhatIsDoneAndMovesOnFromThePairPosed) {
    const PracticeOrder order(7);
    const auto& o = order.Order();
    std::bitset<kPairCount> done;
    EXPECT_EQ(order.Next(done), PairAt(o[0]));
    done[std::size_t(o[0])] = done[std::size_t(o[1])] = true;
    EXPECT_EQ(order.Next(done), PairAt(o[2]));
    // A pair passed as just posed is stepped past even though it is not done, so asking again
    // gives o[3].
    EXPECT_EQ(order.Next(done, PairAt(o[2])), PairAt(o[3])) << "asked again without finishing: the next one";
    EXPECT_EQ(order.Next(done, PairAt(o[kPairCount - 1])), PairAt(o[2])) << "round to the start";
    // {7,7} is not a pair and has no place in the order, so Next starts from o[0] and skips the
    // done o[0] and o[1].
    EXPECT_EQ(order.Next(done, ConditionPair{7, 7}), PairAt(o[2])) << "no pair posed: from the start";

    done.set();
    EXPECT_FALSE(order.Next(done).has_value());
    done[std::size_t(o[30])] = false;
    EXPECT_EQ(order.Next(done, PairAt(o[30])), PairAt(o[30])) << "the last one left comes again";
    EXPECT_FALSE(PracticeOrder::AllDoneText().empty());
}

TEST(PracticeOrder, PractisingToTheEndPosesEachPairOnce) {
    const PracticeOrder order(123456789);
    std::bitset<kPairCount> done;
    std::set<int> posed;
    std::optional<ConditionPair> last;
    // Each result is fed back as the last pair and marked done, so the loop ends only when Next
    // returns none.
    while (const std::optional<ConditionPair> next = order.Next(done, last)) {
        ASSERT_TRUE(IsPair(next->P, next->Q));
        ASSERT_TRUE(posed.insert(PairIndex(next->P, next->Q)).second) << "posed twice";
        done[std::size_t(PairIndex(next->P, next->Q))] = true;
        last = next;
    }
    EXPECT_EQ(posed.size(), std::size_t(kPairCount));
}

}  // namespace
