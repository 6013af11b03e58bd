#include <gtest/gtest.h>

#include "board/BoardItems.h"
#include "board/FingerReach.h"

using tk::TPoint;
using tk::TRect;

namespace {

const auto kConditions = [](int e) { return IsCondition(e); };
const auto kVerdicts = [](int e) { return IsVerdictWord(e); };
const auto kNothing = [](int) { return false; };

// x=0's rectangle is 92..127 by 52..73: the pixels inside it are 93..126 by 53..72.
TEST(FingerReach, TakesTheNearestElementThatMayMoveWithinReach) {
    struct Case {
        const char* why;
        std::function<bool(int)> movable;
        int x, y;
        int element;
        TPoint aim;
    } cases[] = {
        {"on x=0", kConditions, 109, 60, NoElement, {109, 60}},
        {"10 above x=0", kConditions, 109, 43, ConditionX0, {109, 53}},
        {"the reach's last row above x=0", kConditions, 109, 41, ConditionX0, {109, 53}},
        {"beyond the reach above x=0", kConditions, 109, 40, NoElement, {109, 40}},
        {"12 below x=0", kConditions, 109, 84, ConditionX0, {109, 72}},
        {"diagonally off x=y's corner, 12 along each axis", kConditions, 35, 41, ConditionXEqualsY, {47, 53}},
        {"between x=y and x=0, nearer x=y", kConditions, 84, 60, ConditionXEqualsY, {80, 60}},
        {"between x=y and x=0, nearer x=0", kConditions, 88, 60, ConditionX0, {93, 60}},
        {"as near x=0 as y=0: the first in the table", kConditions, 132, 41, ConditionX0, {126, 53}},
        {"beside 真命题, which may not move now", kConditions, 490, 36, NoElement, {490, 36}},
        {"beside 真命题 while verdicts move", kVerdicts, 490, 36, VerdictTrue, {490, 32}},
        {"between the verdict words, nearer 假命题", kVerdicts, 490, 38, VerdictFalse, {490, 43}},
        {"on 必要非充分条件, which may not move, within reach of 假命题", kVerdicts, 490, 74, NoElement, {490, 74}},
        {"below 假命题, on 必要非充分条件's edge", kVerdicts, 490, 72, VerdictFalse, {490, 62}},
        {"near x=0 when nothing moves", kNothing, 109, 43, NoElement, {109, 43}},
        {"on a cell", kConditions, 79, 300, NoElement, {79, 300}},
        {"the board's top row, 12 above 真命题", kVerdicts, 490, 1, VerdictTrue, {490, 13}},
        {"above the board, beyond the reach of 真命题", kVerdicts, 490, -1, NoElement, {490, -1}},
    };
    for (const Case& c : cases) {
        const FingerReach reach(c.movable, {});
        EXPECT_EQ(reach.ElementFor(c.x, c.y), c.element) << c.why;
        const TPoint aim = reach.Aim(c.x, c.y);
        EXPECT_EQ(aim.X, c.aim.X) << c.why;
        EXPECT_EQ(aim.Y, c.aim.Y) << c.why;
    }
}

// A button just above x=0, rows 41..47 (x=0's start at 53): a press between them goes to x=0
// only when it is nearer.
TEST(FingerReach, APressNearerAButtonThanAnyElementKeepsItsPlace) {
    const FingerReach reach(kConditions, {TRect{100, 41, 120, 48}});
    EXPECT_EQ(reach.ElementFor(110, 44), NoElement) << "on the button";
    EXPECT_EQ(reach.ElementFor(110, 49), NoElement) << "2 from the button, 4 from x=0";
    EXPECT_EQ(reach.ElementFor(110, 50), NoElement) << "as near the button as x=0";
    EXPECT_EQ(reach.ElementFor(110, 51), ConditionX0) << "4 from the button, 2 from x=0";
    EXPECT_EQ(reach.Aim(110, 51).Y, 53);
}

// The board's cells lie far below the elements; here x=0 stands just above P.
TEST(FingerReach, APressNearerACellThanAnyElementKeepsItsPlace) {
    auto items = BoardItems;
    items[ConditionX0] = {10, 45, 250, 271, "x=0"};  // inside: rows 251..270; P's cell starts at row 275
    const FingerReach reach(kConditions, {}, items);
    EXPECT_EQ(reach.ElementFor(20, 272), ConditionX0) << "2 from x=0, 3 from P";
    EXPECT_EQ(reach.Aim(20, 272).Y, 270);
    EXPECT_EQ(reach.ElementFor(20, 273), NoElement) << "as near P as x=0";
    EXPECT_EQ(reach.ElementFor(20, 274), NoElement) << "nearer P, on its edge";
}

// Every element that may move has a target of at least 24 CSS pixels each way on a phone that
// shows the lesson's 640 pixels in 360, where nothing else that may move at the same time stands
// near: the rows and columns that take it, counted along a line through its middle.
TEST(FingerReach, AnElementAloneIsAtLeast24CssPixelsEachWayOnAPhone) {
    const double cssPerPixel = 360.0 / 640.0;
    const FingerReach reach(kConditions, {});
    const BoardItem& x0 = BoardItems[ConditionX0];
    int rows = 0, columns = 0;
    for (int y = x0.Top - 30; y <= x0.Bottom + 30; ++y)
        if (reach.ElementFor(x0.CentreX(), y) == ConditionX0 || ItemAt(x0.CentreX(), y) == ConditionX0) ++rows;
    for (int x = x0.Left - 30; x <= x0.Right + 30; ++x)
        if (reach.ElementFor(x, x0.CentreY()) == ConditionX0 || ItemAt(x, x0.CentreY()) == ConditionX0) ++columns;
    EXPECT_GE(rows * cssPerPixel, 24.0) << rows << " rows";
    EXPECT_GE(columns * cssPerPixel, 24.0) << columns << " columns";
    EXPECT_EQ(rows, 20 + 2 * FingerReach::kReach);
}

}  // namespace
