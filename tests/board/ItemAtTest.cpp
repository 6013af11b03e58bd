/*
 * Checks ItemAt, which maps a board pixel to the index of the BoardItems entry whose rectangle
 * strictly contains it, or 0 when none does. Points are placed on and just beside each rectangle's
 * edges, in the gaps between cells and off the board. A second test checks the captions of
 * elements 1 to 14 and that every slot entry has an empty caption and starts unfilled in a default
 * ExerciseState.
 */
#include <gtest/gtest.h>

#include "board/BoardItems.h"
#include "board/ExerciseState.h"

namespace {

// All four edges are exclusive: x=y's left edge is column 46 and top edge row 52, so (47,53) is
// its first pixel, and the relation cell holds (634,332) but not column 635 or row 333.
TEST(ItemAt, FindsTheEntryWhoseOpenRectangleHoldsThePoint) {
    struct Case {
        int x, y, expected;
        const char* why;
    } cases[] = {
        {47, 53, 7, "just inside x=y"},
        {46, 53, 0, "left edge lies outside"},
        {47, 52, 0, "top edge lies outside"},
        {81, 60, 0, "right edge of x=y lies outside"},
        {79, 300, 15, "P"},
        {81, 300, 0, "between P and Q"},
        {83, 300, 16, "Q"},
        {159, 300, 0, "between Q and the forward cell"},
        {322, 300, 0, "between the two implication cells"},
        {487, 300, 0, "between the converse and the relation cell"},
        {200, 119, 14, "x2=y2's rectangle is taller"},
        {60, 119, 0, "x>-1's is not"},
        {450, 80, 3, "element 3 starts further left"},
        {450, 110, 0, "element 4 does not"},
        {520, 20, 1, "true proposition"},
        {620, 170, 6, "neither"},
        {634, 332, 19, "last pixel of the relation cell"},
        {635, 300, 0, "right edge of the relation cell"},
        {634, 333, 0, "bottom edge of the relation cell"},
        {-5, 60, 0, "left of the board"},
        {60, -20, 0, "above the board"},
        {700, 300, 0, "right of the board"},
        {300, 400, 0, "below the board"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemAt(c.x, c.y), c.expected) << c.why << " (" << c.x << "," << c.y << ")";
}

TEST(BoardItems, ElementsKeepTheirCaptionsAndSlotsNone) {
    // The texts themselves: what the learner reads and what the layout measures (x2=y2 plain).
    const char* captions[15] = {"",    "真命题", "假命题", "必要非充分条件", "充分非必要条件", "充要条件",
                                "既不充分也不必要条件", "x=y", "x=0", "y=0", "x>3", "xy=0", "x>-1",
                                "x=0或y=0", "x2=y2"};
    // Index 0 is the no-item value that ItemAt returns, so the check starts at 1 and captions[0]
    // only keeps the indices aligned.
    for (int i = 1; i <= 14; ++i) EXPECT_STREQ(BoardItems[i].Caption, captions[i]) << "element " << i;
    const ExerciseState start;
    // The slot entries follow the elements in the table; ItemAt reports P as 15 and the relation
    // cell as 19.
    for (int i = SlotP; i <= SlotRelation; ++i) {
        EXPECT_STREQ(BoardItems[i].Caption, "");
        EXPECT_FALSE(start.Slot(i).Filled);
    }
}

}  // namespace
