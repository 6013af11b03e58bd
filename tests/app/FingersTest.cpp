// A finger or a pen that presses beside an element that may move now takes it, and its press is
// then, frame for frame, the mouse's press on the element; the mouse keeps the exact rectangles.
#include <gtest/gtest.h>

#include "app/MainFormGeometry.h"
#include "board/BoardGeometry.h"
#include "tests/support/AppHarness.h"

using namespace tk;

namespace {

constexpr int kTop = kBoardBounds.Top;
// 10 pixels above x=0's rectangle, whose first row inside is 53.
constexpr int kBesideX = 109, kBesideY = kTop + 43;
// The same column on x=0's first row, where the press is meant.
constexpr int kOnY = kTop + 53;
// Inside P, and the same 10 pixels higher.
constexpr int kPX = 42, kPY = kTop + 303;

void Palette(AppHarness& h) {
    h.Start();
    h.Click(kPaletteButtonBounds);
}

// A press at (x, y) by pointer, moved by (dx, dy), let go.
void Press(AppHarness& h, TPointerKind pointer, int x, int y, int dx = 0, int dy = 0) {
    h.Move(x, y);
    h.Down(x, y, mbLeft, pointer);
    for (int i = 1; i <= 3; ++i) h.Move(x + dx * i / 3, y + dy * i / 3);
    h.Up(x + dx, y + dy);
}

TEST(Fingers, ATapBesideAnElementHoldsItAsAMouseClickOnItDoes) {
    AppHarness mouse;
    Palette(mouse);
    Press(mouse, pkMouse, kBesideX, kOnY);
    ASSERT_TRUE(State().Held);
    const PixelImage held = mouse.Frame();
    for (TPointerKind pointer : {pkTouch, pkPen}) {
        AppHarness h;
        Palette(h);
        Press(h, pointer, kBesideX, kBesideY);
        EXPECT_TRUE(State().Held);
        EXPECT_EQ(State().DragItem, ConditionX0);
        EXPECT_EQ(h.Frame().pixels, held.pixels);
    }
}

// The finger's arrival, handled with its press as the page reports them, takes the pointer off
// the palette button, whose paint handles the press before the arrival is done: the arrival then
// reaches the pressed board by the press's aim, as every later move does.
TEST(Fingers, ATapArrivingOffAButtonHoldsTheElementToo) {
    AppHarness mouse;
    Palette(mouse);
    Press(mouse, pkMouse, kBesideX, kOnY);
    const PixelImage held = mouse.Frame();
    AppHarness h;
    Palette(h);
    h.backend().Move(kBesideX, kBesideY);
    h.backend().Down(kBesideX, kBesideY, mbLeft, pkTouch);
    h.Frame();
    h.Up(kBesideX, kBesideY);
    EXPECT_TRUE(State().Held);
    EXPECT_EQ(h.Frame().pixels, held.pixels);
}

TEST(Fingers, ADragFromBesideAnElementLandsItAsTheMouseDragFromItDoes) {
    AppHarness mouse;
    Palette(mouse);
    Press(mouse, pkMouse, kBesideX, kOnY, kPX - kBesideX, kPY - kOnY);
    ASSERT_EQ(State().Slot(SlotP).Content, ConditionX0);
    const PixelImage landed = mouse.Frame();
    AppHarness h;
    Palette(h);
    Press(h, pkTouch, kBesideX, kBesideY, kPX - kBesideX, kPY - kOnY);
    EXPECT_TRUE(State().Slot(SlotP).Filled);
    EXPECT_EQ(State().Slot(SlotP).Content, ConditionX0);
    EXPECT_EQ(h.Frame().pixels, landed.pixels);
}

TEST(Fingers, TheMouseBesideAnElementTakesNothing) {
    AppHarness h;
    Palette(h);
    // Away from the palette button, which shows the pointer over it.
    h.Move(kBesideX, kBesideY);
    const PixelImage palette = h.Frame();
    Press(h, pkMouse, kBesideX, kBesideY);
    EXPECT_FALSE(State().Dragging);
    Press(h, pkMouse, kBesideX, kBesideY, kPX - kBesideX, kPY - kOnY);
    EXPECT_FALSE(State().Slot(SlotP).Filled);
    EXPECT_EQ(h.Frame().pixels, palette.pixels);
}

TEST(Fingers, OnTheTitleScreenATouchStartsTheLessonWhereItIs) {
    AppHarness h;
    Press(h, pkTouch, kBesideX, kBesideY);
    h.Click(kPaletteButtonBounds);
    EXPECT_FALSE(State().Dragging);
    EXPECT_EQ(State().Stage, StagePQ);
}

}  // namespace
