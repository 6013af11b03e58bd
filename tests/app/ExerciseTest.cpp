/*
 * Table-driven tests of the exercise: each Row holds a script of Acts and the Answers expected
 * after it. Play turns each Act into harness input. Drag and DragTo pass BoardItems centres to
 * h.Drag unchanged, while Down, Move and Up get kTop added to reach window rows, as the two ways
 * of moving element 7 into P show. The Script test runs a row on a fresh harness, checks the
 * answers with ExpectAnswers, and requires that no drag, held item or message box remains.
 * Separate tests cover the cursor at each stage, the drag preview, the frame after a cancelled
 * drag and a board picture vanishing mid-drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardItems.h"
#include "tests/app/Answers.h"
#include "tests/support/AppHarness.h"

using namespace tk;

namespace {

constexpr int kTop = kBoardBounds.Top;  // the board's top in the window

// An Act is one scripted input. Its fields are filled by aggregate order (kind, element, slot, x,
// y, button), and unused fields stay 0 or mbLeft.
struct Act {
    enum Kind { Palette, Clear, Drag, DragTo, Down, Move, Up, Key, Cancel } kind;
    int element = 0, slot = 0;  // Drag: from the element's centre to the slot's; DragTo: from the element's
    int x = 0, y = 0;           // DragTo/Down/Move/Up: the board point
    TMouseButton button = mbLeft;
};

// DragTo leaves slot at 0, and Key keeps the key code in element because Act has no key field.
Act Drag(int element, int slot) { return {Act::Drag, element, slot}; }
Act DragTo(int element, int x, int y) { return {Act::DragTo, element, 0, x, y}; }
Act Down(int x, int y, TMouseButton b = mbLeft) { return {Act::Down, 0, 0, x, y, b}; }
Act Move(int x, int y) { return {Act::Move, 0, 0, x, y}; }
Act Up(int x, int y, TMouseButton b = mbLeft) { return {Act::Up, 0, 0, x, y, b}; }
Act Key(TKey k) { return {Act::Key, int(k)}; }
const Act kPalette{Act::Palette};
const Act kClear{Act::Clear};
const Act kCancel{Act::Cancel};

// Elements and slots index the same BoardItems table, so SlotP and element 7 can both be passed
// here. The centres returned are board points.
int CentreX(int i) { return BoardItems[i].CentreX(); }
int CentreY(int i) { return BoardItems[i].CentreY(); }

using Expect = Answers;

struct Row {
    const char* name;
    std::vector<Act> acts;
    Expect expect;
};

// gtest finds PrintTo through argument lookup, so a failing row is named by its text rather than
// dumped as bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

void Play(AppHarness& h, const Act& a) {
    switch (a.kind) {
        case Act::Palette: h.Click(kPaletteButtonBounds); break;
        case Act::Clear: h.Click(kClearButtonBounds); break;
        case Act::Drag: h.Drag(CentreX(a.element), CentreY(a.element), CentreX(a.slot), CentreY(a.slot)); break;
        case Act::DragTo: h.Drag(CentreX(a.element), CentreY(a.element), a.x, a.y); break;
        // Raw presses, moves and releases take window rows, so kTop turns the board point into a
        // window point.
        case Act::Down: h.Down(a.x, a.y + kTop, a.button); break;
        case Act::Move: h.Move(a.x, a.y + kTop); break;
        case Act::Up: h.Up(a.x, a.y + kTop, a.button); break;
        case Act::Cancel: h.Cancel(); break;
        case Act::Key:
            // The key goes to the backend directly rather than through the harness, and h.Frame()
            // then brings the drawn frame up to date before the next act.
            h.backend().Key(TKey(a.element));
            h.Frame();
            break;
    }
}

// x=y into P, x2=y2 into Q: stage 3, where x=y => x²=y² holds and the converse does not.
const std::vector<Act> kLines = {kPalette, Drag(7, SlotP), Drag(14, SlotQ)};

// first is taken by value, so extending kLines with more steps never changes the shared prefix.
std::vector<Act> Then(std::vector<Act> first, const std::vector<Act>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

class Exercise : public ::testing::TestWithParam<Row> {};

TEST_P(Exercise, Script) {
    const Row& row = GetParam();
    AppHarness h;
    h.Start();
    for (const Act& a : row.acts) Play(h, a);
    ExpectAnswers(row.expect);
    // Checked after every row, including the rows with cancelled, put-back and interrupted drags.
    EXPECT_FALSE(State().Dragging) << "no drag outlives its release";
    EXPECT_EQ(State().DragItem, 0);
    EXPECT_TRUE(h.backend().boxes.empty());
}

// The Expect braces fill Answers in order: stage, p, q, forward, converse, relation, forwardRight,
// converseRight, with missing fields left at 0 or false. For example, {1, 8} means stage 1 with
// element 8 in P and all else empty. Row names contain spaces, so each test is named "row" plus
// its index instead.
INSTANTIATE_TEST_SUITE_P(
    Rows, Exercise,
    ::testing::Values(
        Row{"a whole exercise", Then(kLines, {Drag(1, SlotForward), Drag(2, SlotConverse), Drag(4, SlotRelation)}),
            {5, 7, 14, 1, 2, 4, true, true}},
        Row{"the second different condition shows the lines", kLines, {3, 7, 14}},
        Row{"P alone keeps stage 1", {kPalette, Drag(8, SlotP)}, {1, 8}},
        Row{"Q first, then P", {kPalette, Drag(9, SlotQ), Drag(11, SlotP)}, {3, 11, 9}},
        Row{"nothing can be dragged at stage 0", {Drag(7, SlotP)}, {0}},
        Row{"right and middle presses take nothing up",
            {kPalette, Down(60, 62, mbRight), Move(40, 300), Up(40, 300, mbRight), Down(60, 62, mbMiddle),
             Move(40, 300), Up(40, 300, mbMiddle)},
            {1}},
        // Let go over the converse cell, where a verdict word taken up would land.
        Row{"a press on empty board or a slot takes nothing up",
            Then(kLines, {Drag(1, SlotForward), DragTo(SlotForward, 404, 300), Down(300, 200), Move(404, 300),
                          Up(404, 300)}),
            {3, 7, 14, 1, 0, 0, true}},
        Row{"the same condition is refused in Q", {kPalette, Drag(7, SlotP), Drag(7, SlotQ)}, {1, 7}},
        Row{"a condition replaces the one in P", {kPalette, Drag(7, SlotP), Drag(8, SlotP)}, {1, 8}},
        Row{"Q's condition dropped on the empty P is refused", {kPalette, Drag(8, SlotQ), Drag(8, SlotP)}, {1, 0, 8}},
        Row{"conditions do not land on verdict or relation cells",
            {kPalette, Drag(7, SlotForward), Drag(8, SlotConverse), Drag(9, SlotRelation)}, {1}},
        Row{"verdict words are not draggable at stage 1", {kPalette, Drag(1, SlotForward), Drag(2, SlotP)}, {1}},
        Row{"verdict words land only on the two implication cells",
            Then(kLines, {Drag(1, SlotP), Drag(2, SlotQ), Drag(1, SlotRelation)}), {3, 7, 14}},
        Row{"conditions are not draggable at stage 3", Then(kLines, {Drag(8, SlotP)}), {3, 7, 14}},
        Row{"a release outside the board stores nothing", {kPalette, DragTo(7, -40, 420)}, {1}},
        Row{"a right press during a left drag puts it back; neither release drops",
            {kPalette, Down(60, 62), Move(50, 200), Move(40, 300), Down(40, 300, mbRight), Up(40, 300, mbRight),
             Move(120, 300), Up(120, 300)},
            {1}},
        Row{"Esc during a left drag puts it back; the release drops nothing",
            {kPalette, Down(60, 62), Move(50, 200), Move(40, 300), Key(kEscape), Move(42, 300), Up(40, 300)}, {1}},
        Row{"a cancelled drag over P puts it back; the later release drops nothing",
            {kPalette, Down(CentreX(7), CentreY(7)), Move(50, 200), Move(CentreX(SlotP), CentreY(SlotP)), kCancel,
             Move(CentreX(SlotP), CentreY(SlotP)), Up(CentreX(SlotP), CentreY(SlotP))},
            {1}},
        Row{"a press on an element that is cancelled holds nothing for a later click to drop",
            {kPalette, Down(CentreX(7), CentreY(7)), kCancel, Down(CentreX(SlotP), CentreY(SlotP)),
             Up(CentreX(SlotP), CentreY(SlotP))},
            {1}},
        Row{"an element held by a click goes back when the press that carries it is cancelled",
            {kPalette, Down(CentreX(7), CentreY(7)), Up(CentreX(7), CentreY(7)), Down(CentreX(SlotP), CentreY(SlotP)),
             kCancel, Up(CentreX(SlotP), CentreY(SlotP))},
            {1}},
        Row{"a cancelled verdict drag over its cell keeps the cell empty",
            Then(kLines, {Down(CentreX(1), CentreY(1)), Move(CentreX(SlotForward), CentreY(SlotForward)), kCancel,
                          Up(CentreX(SlotForward), CentreY(SlotForward))}),
            {3, 7, 14}},
        Row{"Tab and Enter during a left drag change nothing",
            Then(kLines, {Down(CentreX(2), CentreY(2)), Move(300, 250), Key(kTab), Key(kEnter), Move(400, 300),
                          Up(400, 300)}),
            {3, 7, 14, 0, 2, 0, false, true}},
        Row{"an arrow and Space during a left drag change nothing",
            Then(kLines, {Down(CentreX(2), CentreY(2)), Move(300, 250), Key(kDown), Key(kSpace), Move(400, 300),
                          Up(400, 300)}),
            {3, 7, 14, 0, 2, 0, false, true}},
        Row{"a wrong verdict keeps stage 3", Then(kLines, {Drag(1, SlotForward), Drag(1, SlotConverse)}),
            {3, 7, 14, 1, 1, 0, true, false}},
        Row{"a wrong then a right verdict moves to stage 5",
            Then(kLines, {Drag(1, SlotForward), Drag(1, SlotConverse), Drag(2, SlotConverse)}),
            {5, 7, 14, 1, 2, 0, true, true}},
        Row{"a right then a wrong verdict takes the flag down",
            Then(kLines, {Drag(1, SlotForward), Drag(2, SlotForward)}), {3, 7, 14, 2, 0, 0, false, false}},
        Row{"at stage 5 verdict words stay put",
            Then(kLines, {Drag(1, SlotForward), Drag(2, SlotConverse), Drag(2, SlotForward)}),
            {5, 7, 14, 1, 2, 0, true, true}},
        Row{"relation phrases replace each other",
            Then(kLines, {Drag(1, SlotForward), Drag(2, SlotConverse), Drag(3, SlotRelation), Drag(6, SlotRelation),
                          Drag(4, SlotRelation)}),
            {5, 7, 14, 1, 2, 4, true, true}},
        Row{"relation phrases do not land before stage 5", Then(kLines, {Drag(4, SlotRelation)}), {3, 7, 14}},
        Row{"the clear button at stage 3 opens conditions again", Then(kLines, {kClear, Drag(9, SlotP)}), {1, 9}},
        Row{"the palette button mid-exercise changes nothing", Then(kLines, {kPalette, Drag(1, SlotForward)}),
            {3, 7, 14, 1, 0, 0, true}}),
    [](const auto& info) { return "row" + std::to_string(info.index); });

TEST(ExerciseCursor, HandOnlyOverWhatTheStageAllows) {
    AppHarness h;
    h.Start();
    struct Probe {
        int element;
        TCursor cursor;
    };
    // The helper moves the pointer to each element's centre, in window rows, and reads the
    // backend's cursor. The hand appears only over what the stage lets be dragged: conditions at
    // 1, verdict words at 3 and relation phrases at 5, and never over slots.
    auto check = [&](const char* when, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes) {
            h.Move(CentreX(p.element), CentreY(p.element) + kTop);
            EXPECT_EQ(h.backend().Cursor(), p.cursor) << when << ", element " << p.element;
        }
    };
    check("stage 0", {{7, crDefault}, {1, crDefault}, {SlotP, crDefault}});
    // Single-element loops reuse Play for the same steps the script rows use.
    for (const Act& a : {kPalette}) Play(h, a);
    check("stage 1", {{7, crHandPoint}, {14, crHandPoint}, {1, crDefault}, {3, crDefault}, {SlotP, crDefault}});
    for (const Act& a : {Drag(7, SlotP), Drag(14, SlotQ)}) Play(h, a);
    check("stage 3", {{7, crDefault}, {1, crHandPoint}, {2, crHandPoint}, {4, crDefault}, {SlotForward, crDefault}});
    for (const Act& a : {Drag(1, SlotForward), Drag(2, SlotConverse)}) Play(h, a);
    check("stage 5", {{1, crDefault}, {3, crHandPoint}, {6, crHandPoint}, {12, crDefault}});
    h.Move(300, 20);
    EXPECT_EQ(h.backend().Cursor(), crDefault) << "off the board";
}

TEST(ExercisePreview, TheDraggedCaptionFollowsThePointerUnderTheSlots) {
    AppHarness h;
    h.Start();
    Play(h, kPalette);
    const PixelImage before = h.Frame();
    h.Move(60, 62 + kTop);
    h.Down(60, 62 + kTop);
    h.Move(260, 180 + kTop);
    const PixelImage during = h.Frame();
    // x=y's text cell now starts at (260 - 14, 180 - 10) on the board.
    int changed = 0;
    // The region covers window columns 246 to 280 and board rows 170 to 190, where the caption
    // should now be. Indexing by y * 640 takes the frame to be 640 pixels wide.
    for (int y = 170 + kTop; y < 191 + kTop; ++y)
        for (int x = 246; x < 281; ++x) changed += before.pixels[y * 640 + x] != during.pixels[y * 640 + x];
    EXPECT_GT(changed, 30);
    EXPECT_TRUE(State().Dragging);
    h.Up(260, 180 + kTop);
    const PixelImage& after = h.Frame();
    // After the drop on empty board, every board row up to kTop + 335 must match the palette-only
    // frame from before the press.
    for (int y = kTop; y < kTop + 336; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(after.pixels[y * 640 + x], before.pixels[y * 640 + x]) << "a drop on nothing shows the palette only";
}

// The frame after a cancelled drag is the frame of the same screen that never had the drag.
TEST(ExerciseCancel, TheFrameAfterACancelledDragIsTheFrameWithoutIt) {
    AppHarness h;
    h.Start();
    Play(h, kPalette);
    h.Move(CentreX(7), CentreY(7) + kTop);
    h.Down(CentreX(7), CentreY(7) + kTop);
    h.Move(CentreX(SlotP), CentreY(SlotP) + kTop);
    ASSERT_TRUE(State().Dragging);
    h.Cancel();
    const PixelImage cancelled = h.Frame();
    // A relaunched app shows the palette with the pointer over P, matching where the cancelled
    // drag left the pointer, so only the drag separates the two frames.
    h.Relaunch();
    h.Start();
    Play(h, kPalette);
    h.Move(CentreX(SlotP), CentreY(SlotP) + kTop);
    const PixelImage& plain = h.Frame();
    ASSERT_EQ(cancelled.pixels.size(), plain.pixels.size());
    EXPECT_TRUE(cancelled.pixels == plain.pixels);
}

TEST(ExerciseFailure, AMissingBoardPictureDuringADragEndsTheDragAtTheRelease) {
    AppHarness h;
    h.Start();
    Play(h, kPalette);
    h.Remove("text1.bmp");
    h.Move(60, 62 + kTop);
    h.Down(60, 62 + kTop);
    h.Move(40, 300 + kTop);
    // The first move of the drag reloads the board picture for the preview, which raises the first
    // box.
    ASSERT_EQ(h.backend().boxes.size(), 1u) << "the preview's reload fails";
    h.Up(40, 300 + kTop);
    EXPECT_EQ(h.backend().boxes.size(), 2u) << "so does the release redraw";
    // The drop stores its element in P before the redraw fails, and the drag still ends.
    EXPECT_TRUE(State().Slot(SlotP).Filled) << "what the drop stored before the failure stands";
    EXPECT_FALSE(State().Dragging);
    // With no drag left, a further move reloads nothing and raises no box.
    h.Move(42, 300 + kTop);
    EXPECT_EQ(h.backend().boxes.size(), 2u) << "no drag is left to preview";
    h.Restore("text1.bmp");
    // After the restore, a normal drag into Q reaches stage 3, so the exercise carries on from the
    // stored P.
    Play(h, Drag(9, SlotQ));
    EXPECT_EQ(State().Stage, 3);
}

}  // namespace
