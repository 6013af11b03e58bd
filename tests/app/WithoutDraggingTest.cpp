// The lesson done without dragging: by clicks alone, with no button held on any move, and by
// keys alone. Both must reach the same judged answers as a mouse drag does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "tests/app/Answers.h"
#include "tests/support/AppHarness.h"
#include "toolkit/Form.h"

using namespace tk;

namespace {

// BoardItems hold board-relative coordinates; adding the board's top turns them into window
// coordinates, as BoundsOf and On do.
constexpr int kTop = kBoardBounds.Top;

// The window rectangle the ring surrounds for a board entry.
TRect BoundsOf(int item) {
    const BoardItem& r = BoardItems[std::size_t(item)];
    return {r.Left, r.Top + kTop, r.Right, r.Bottom + kTop};
}
// Form control bounds are used as they stand, with Right() and Bottom() as the far edges.
TRect BoundsOf(const ControlBounds& c) { return {c.Left, c.Top, c.Right(), c.Bottom()}; }

// One scripted step, which Play turns into harness input; for Key the key code travels in x, so y,
// button and ring go unused.
struct Act {
    enum Kind { Click, Move, Key, Reach } kind;
    int x = 0, y = 0;  // Click, Move: window point. Key: the key.
    TMouseButton button = mbLeft;
    TRect ring{};  // Reach: Tab until the ring is here, then Enter
};

// A left click in the middle of a board entry, after the pointer came there with no button.
Act On(int item) { return {Act::Click, BoardItems[item].CentreX(), BoardItems[item].CentreY() + kTop}; }
Act ClickAt(int x, int y, TMouseButton b = mbLeft) { return {Act::Click, x, y, b}; }
Act Key(TKey k) { return {Act::Key, int(k)}; }
Act Reach(int item) { return {Act::Reach, 0, 0, mbLeft, BoundsOf(item)}; }
Act Reach(const ControlBounds& c) { return {Act::Reach, 0, 0, mbLeft, BoundsOf(c)}; }

// Key and Reach call h.Frame() after every key they send.
void Play(AppHarness& h, const Act& a) {
    switch (a.kind) {
        case Act::Click:
            // Moving first with no button held brings the pointer to the spot before the press, so
            // any pick-up comes from a plain click rather than from a drag.
            h.Move(a.x, a.y);
            h.Click(a.x, a.y, a.button);
            break;
        case Act::Move: h.Move(a.x, a.y); break;
        case Act::Key:
            h.backend().Key(TKey(a.x));
            h.Frame();
            break;
        case Act::Reach:
            // At most 40 Tabs: if the ring never equals the target, the loop ends and the
            // assertion below fails instead of looping for ever.
            for (int tabs = 0; tabs < 40 && Form1->Keys().RingAround() != a.ring; ++tabs) {
                h.backend().Key(kTab);
                h.Frame();
            }
            // A fatal assertion here only leaves Play; Script checks HasFatalFailure after each
            // step to stop the row.
            ASSERT_EQ(Form1->Keys().RingAround(), a.ring) << "Tab never reached it";
            h.backend().Key(kEnter);
            h.Frame();
            break;
    }
}

// One parameter row: the steps, the answers ExpectAnswers must find afterwards, and the element
// that must still be held.
struct Row {
    const char* name;
    std::vector<Act> acts;
    Answers expect;
    int held = 0;  // the element still held, 0 none
};

// GoogleTest prints a parameter through PrintTo in failure messages, so a failing row shows its
// name instead of raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// first is taken by value, so the shared kLinesByClicks is copied and never extended.
std::vector<Act> Then(std::vector<Act> first, const std::vector<Act>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const Act kPalette = ClickAt(kPaletteButtonBounds.CentreX(), kPaletteButtonBounds.CentreY());
// x=y into P and x2=y2 into Q by clicks: stage 3, where only the forward line holds.
const std::vector<Act> kLinesByClicks = {kPalette, On(7), On(SlotP), On(14), On(SlotQ)};

class WithoutDragging : public ::testing::TestWithParam<Row> {};

TEST_P(WithoutDragging, Script) {
    const Row& row = GetParam();
    AppHarness h;
    for (const Act& a : row.acts) {
        Play(h, a);
        if (HasFatalFailure()) return;
    }
    ExpectAnswers(row.expect);
    // When Held is false the left side is 0 whatever DragItem says, so a row with held 0 demands
    // that nothing is held.
    EXPECT_EQ(State().Held ? State().DragItem : 0, row.held);
    // An empty string from Violations(true) is the pass; anything else is printed as the failure.
    EXPECT_EQ(State().Violations(true), "");
    EXPECT_TRUE(h.backend().boxes.empty());
}

// The click rows begin with a left click at the window's middle to leave the title, and the key
// rows begin with Tab and Enter instead. Rows are named row0, row1 and so on, because GoogleTest
// accepts only letters, digits and underscores in parameter names and the row names contain
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Rows, WithoutDragging,
    ::testing::Values(
        Row{"a whole exercise by clicks",
            Then({ClickAt(320, 240)}, Then(kLinesByClicks, {On(2), On(SlotForward), On(1), On(SlotForward), On(2),
                                                            On(SlotConverse), On(5), On(SlotRelation)})),
            {5, 7, 14, 1, 2, 5, true, true}},
        Row{"a whole exercise by keys",
            {Key(kTab), Key(kEnter), Reach(kPaletteButtonBounds), Reach(7), Reach(SlotP), Reach(14), Reach(SlotQ),
             Reach(1), Reach(SlotForward), Reach(2), Reach(SlotConverse), Reach(4), Reach(SlotRelation)},
            {5, 7, 14, 1, 2, 4, true, true}},
        Row{"a wrong verdict by keys is judged wrong",
            {Key(kTab), Key(kEnter), Reach(kPaletteButtonBounds), Reach(7), Reach(SlotP), Reach(14), Reach(SlotQ),
             Reach(1), Reach(SlotConverse)},
            {3, 7, 14, 0, 1}},
        Row{"a click picks up and holds with the button up", Then({ClickAt(320, 240)}, {kPalette, On(8)}),
            {1}, 8},
        Row{"a click on the form puts it back", Then({ClickAt(320, 240)}, {kPalette, On(8), ClickAt(300, 60)}), {1}},
        Row{"a click on empty board puts it back",
            Then({ClickAt(320, 240)}, {kPalette, On(8), ClickAt(300, 200 + kTop), On(SlotP)}), {1}},
        Row{"a right click puts it back",
            Then({ClickAt(320, 240)}, {kPalette, On(8), ClickAt(40, 300 + kTop, mbRight), On(SlotP)}), {1}},
        Row{"Esc puts it back", Then({ClickAt(320, 240)}, {kPalette, On(8), Key(kEscape), On(SlotP)}), {1}},
        Row{"the clear button clicked while holding puts it back and clears",
            Then({ClickAt(320, 240)}, Then(kLinesByClicks, {On(1), ClickAt(kClearButtonBounds.CentreX(),
                                                                           kClearButtonBounds.CentreY())})),
            {1}},
        Row{"the clear button pressed by key while holding does the same",
            Then({ClickAt(320, 240)}, Then(kLinesByClicks, {On(1), Reach(kClearButtonBounds)})), {1}}),
    [](const auto& info) { return "row" + std::to_string(info.index); });

TEST(WithoutDragging, TheRingOnTheBoardLeavesTheBoardPictureAlone) {
    AppHarness h;
    h.Start();
    h.Click(kPaletteButtonBounds);
    // The board picture is taken before any Tab, so that it can be compared once the ring is up.
    const PixelImage board = Form1->Ihuitu->Picture().Graphic()->Pixels();
    h.backend().Key(kTab);
    h.Frame();
    ASSERT_EQ(Form1->Keys().RingAround(), BoundsOf(ConditionXEqualsY)) << "the first condition comes first";
    EXPECT_EQ(Form1->Ihuitu->Picture().Graphic()->Pixels().pixels, board.pixels);
    const PixelImage frame = h.Frame();
    // Two rows above the ring's top, at x 60, the frame holds a zero pixel while the board picture
    // stayed unchanged, so the ring exists only in the frame.
    EXPECT_EQ(frame.pixels[std::size_t((BoundsOf(ConditionXEqualsY).Top - 2) * frame.width + 60)], 0u)
        << "the ring is in the frame";
}

TEST(WithoutDragging, EscWithAnElementHeldStaysInFullScreen) {
    AppHarness h;
    h.Start();
    h.Click(kPaletteButtonBounds);
    // F11 enters full screen; Esc then has two uses, and the held element takes the first.
    h.backend().Key(kF11);
    h.Frame();
    ASSERT_TRUE(h.backend().FullScreen());
    Play(h, On(9));
    ASSERT_TRUE(State().Held);
    h.backend().Key(kEscape);
    h.Frame();
    EXPECT_FALSE(State().Held);
    EXPECT_TRUE(h.backend().FullScreen()) << "the first Esc only puts the element back";
    h.backend().Key(kEscape);
    h.Frame();
    EXPECT_FALSE(h.backend().FullScreen());
}

}  // namespace
