#include "board/Conditions.h"

// The palette's own captions are the texts, but for the squares, which the board draws with
// raised 2s and a text writes with superscript twos.
const std::array<Condition, LastCondition - FirstCondition + 1> Conditions = {{
    {ConditionXEqualsY, [](double x, double y) { return x == y; }, BoardItems[ConditionXEqualsY].Caption},
    {ConditionX0, [](double x, double) { return x == 0; }, BoardItems[ConditionX0].Caption},
    {ConditionY0, [](double, double y) { return y == 0; }, BoardItems[ConditionY0].Caption},
    {ConditionXAbove3, [](double x, double) { return x > 3; }, BoardItems[ConditionXAbove3].Caption},
    {ConditionXY0, [](double x, double y) { return x * y == 0; }, BoardItems[ConditionXY0].Caption},
    {ConditionXAboveMinus1, [](double x, double) { return x > -1; }, BoardItems[ConditionXAboveMinus1].Caption},
    {ConditionX0OrY0, [](double x, double y) { return x == 0 || y == 0; }, BoardItems[ConditionX0OrY0].Caption},
    {ConditionSquares, [](double x, double y) { return x * x == y * y; }, "x²=y²"},
}};

const Condition& ConditionOf(int element) { return Conditions[std::size_t(element - FirstCondition)]; }
