#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "board/Conditions.h"

// The order in which practice poses the 56 ordered pairs: each once, shuffled by a seed, so
// that the same seed gives the same order in every build.
class PracticeOrder {
public:
    explicit PracticeOrder(std::uint64_t seed);

    // The pair numbers (PairIndex) in the order they are posed.
    const std::array<int, kPairCount>& Order() const { return order_; }

    // The first pair not done that follows `after` in the order, coming round to the start,
    // `after` itself last; without `after`, the first not done. None when every pair is done.
    std::optional<ConditionPair> Next(const std::bitset<kPairCount>& done,
                                      std::optional<ConditionPair> after = std::nullopt) const;

    // What practice says when no pair is left.
    static const std::string& AllDoneText();

private:
    std::array<int, kPairCount> order_{};
};
