#include "board/PracticeOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// SplitMix64: a small generator whose every output is fixed by the seed, unlike the standard
// library's distributions and shuffle, which differ between library builds.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace

PracticeOrder::PracticeOrder(std::uint64_t seed) {
    std::iota(order_.begin(), order_.end(), 0);
    // Fisher-Yates; the bias of the remainder over 2^64 for at most 56 places is negligible.
    for (std::size_t i = order_.size() - 1; i > 0; --i)
        std::swap(order_[i], order_[NextRandom(seed) % (i + 1)]);
}

std::optional<ConditionPair> PracticeOrder::Next(const std::bitset<kPairCount>& done,
                                                 std::optional<ConditionPair> after) const {
    std::size_t start = 0;
    if (after && IsPair(after->P, after->Q))
        start = std::size_t(std::find(order_.begin(), order_.end(), PairIndex(after->P, after->Q)) - order_.begin()) + 1;
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const int pair = order_[(start + k) % order_.size()];
        if (!done[std::size_t(pair)]) return PairAt(pair);
    }
    return std::nullopt;
}

const std::string& PracticeOrder::AllDoneText() {
    static const std::string text = "56 组都已完成";
    return text;
}
