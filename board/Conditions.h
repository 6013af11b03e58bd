#pragma once

#include <array>

#include "board/BoardGeometry.h"

// One condition of the palette as a statement about real numbers x and y, with the text the
// lesson writes for it.
struct Condition {
    int Element = NoElement;
    bool (*Holds)(double x, double y) = nullptr;
    const char* Text = "";  // as the board shows it; the squares as x²=y², which the board draws with raised 2s
};

// The eight conditions, in element order (ConditionXEqualsY first).
extern const std::array<Condition, LastCondition - FirstCondition + 1> Conditions;

// The entry of a condition, 7..14.
const Condition& ConditionOf(int element);

// The ordered pairs of two different conditions: the 56 exercises the lesson can pose, numbered
// 0..55 row by row (p in element order, then q).
constexpr int kConditionCount = LastCondition - FirstCondition + 1;
constexpr int kPairCount = kConditionCount * (kConditionCount - 1);

struct ConditionPair {
    int P = NoElement;
    int Q = NoElement;
    friend bool operator==(const ConditionPair&, const ConditionPair&) = default;
};

constexpr bool IsPair(int p, int q) { return IsCondition(p) && IsCondition(q) && p != q; }
// The number of an ordered pair of different conditions.
constexpr int PairIndex(int p, int q) {
    const int row = p - FirstCondition, column = q - FirstCondition;
    return row * (kConditionCount - 1) + (column < row ? column : column - 1);
}
constexpr ConditionPair PairAt(int index) {
    const int row = index / (kConditionCount - 1), column = index % (kConditionCount - 1);
    return {FirstCondition + row, FirstCondition + (column < row ? column : column + 1)};
}
