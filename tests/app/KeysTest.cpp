/*
 * Tests the lesson's keyboard handling: Tab and Shift+Tab move the focus ring, whose rectangle
 * Ring reads from Form1's key handler, while Enter and Space press what the ring surrounds. Other
 * tests cover Ctrl+Q quitting, F1 opening help, F11 and Escape switching full screen, and arrows
 * moving the ring over an element's cells. Each test builds its own harness. After each key,
 * Frame() lets the form handle the pushed event before the state is read, so a check made before
 * it would see the old state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "board/ExerciseState.h"
#include "tests/support/AppHarness.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Form.h"

using namespace tk;

namespace {

// The rectangle the ring surrounds now.
TRect Ring() { return Form1->Keys().RingAround(); }

// On the title screen the first Tab rings the whole title picture, drawn just inside it by
// FocusRing::Inside. Enter then starts the lesson and Space presses the button that the ring has
// moved to.
TEST(LessonKeys, TitleToPaletteByKeysAlone) {
    AppHarness h;
    h.backend().Key(kTab);
    h.Frame();
    EXPECT_EQ(Ring(), FocusRing::Inside({0, 0, 640, 482})) << "the whole title picture is the start";
    h.backend().Key(kEnter);
    h.Frame();
    ASSERT_TRUE(Form1->Started());
    // The start is gone; the focus goes on to the first of the lesson, the palette button.
    EXPECT_EQ(Ring(), Form1->cmdysk->BoundsRect());
    h.backend().Key(kSpace);
    h.Frame();
    EXPECT_EQ(State().Stage, 1) << "Space pressed the palette button";
}

// Five Tabs go round the four buttons and wrap back to the first. Shift+Tab from the first then
// goes back to the last.
TEST(LessonKeys, TabReachesTheFourButtonsInOrder) {
    AppHarness h;
    h.Start();
    const TRect want[] = {Form1->cmdysk->BoundsRect(), Form1->cmdqc->BoundsRect(), Form1->cmdhelp->BoundsRect(),
                          Form1->Cmdtc->BoundsRect(), Form1->cmdysk->BoundsRect()};
    for (const TRect& r : want) {
        h.backend().Key(kTab);
        h.Frame();
        EXPECT_EQ(Ring(), r);
    }
    h.backend().Key(kTab, ssShift);
    h.Frame();
    EXPECT_EQ(Ring(), Form1->Cmdtc->BoundsRect());
}

// The board picture's own pixels are copied before the Tab. The ring is drawn over the window, so
// the picture itself must stay byte for byte the same.
TEST(LessonKeys, RingLeavesTheBoardPictureAlone) {
    AppHarness h;
    h.Start();
    h.Click(94, 459);
    const PixelImage board = Form1->Ihuitu->Picture().Graphic()->Pixels();
    h.backend().Key(kTab);
    h.Frame();
    EXPECT_EQ(Form1->Ihuitu->Picture().Graphic()->Pixels().pixels, board.pixels);
}

// Both the title and the lesson are tried, each in a fresh harness. Q without Ctrl must not end
// the program.
TEST(LessonKeys, CtrlQQuitsOnEveryScreen) {
    for (bool started : {false, true}) {
        AppHarness h;
        if (started) h.Start();
        h.backend().Key(kQ);
        h.Frame();
        EXPECT_FALSE(h.app().Terminated()) << "Q alone";
        h.backend().Key(kQ, ssCtrl);
        h.Frame();
        EXPECT_TRUE(h.app().Terminated()) << (started ? "lesson" : "title");
    }
}

TEST(LessonKeys, F1OpensTheHelpAsItsButtonDoes) {
    // With no viewer to be found the help reports it: the box shows that F1 asked for the help.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The process id in the folder's name keeps concurrent test runs from sharing the folder.
    // Setting PATH to this empty folder leaves no viewer to be found.
    const auto empty = std::filesystem::temp_directory_path() / ("tavo-nopath-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    setenv("PATH", empty.c_str(), 1);
    AppHarness h;
    h.backend().Key(kF1);
    h.Frame();
    h.Start();
    h.Click(540, 34);
    // PATH is restored before any ASSERT, which returns early on failure and would otherwise leave
    // PATH empty for later tests.
    setenv("PATH", path.c_str(), 1);
    std::filesystem::remove_all(empty);
    ASSERT_EQ(h.backend().boxes.size(), 2u);
    // The first box comes from F1 on the title screen and the second from the later click. Equal
    // messages show that both asked for the same help.
    EXPECT_EQ(h.backend().boxes[0].message, h.backend().boxes[1].message);
}

TEST(LessonKeys, F11TogglesFullScreenAndEscLeavesIt) {
    AppHarness h;
    h.Start();
    const struct {
        TKey key;
        bool fullScreen;
    } steps[] = {{kF11, true}, {kF11, false}, {kEscape, false}, {kF11, true}, {kEscape, false}};
    for (const auto& s : steps) {
        // The presented-frame count is read before each key. After F11 it must have grown, while
        // an Escape that is not in full screen leaves full screen off.
        const int presented = h.backend().Presented();
        h.backend().Key(s.key);
        h.Frame();
        EXPECT_EQ(h.backend().FullScreen(), s.fullScreen) << int(s.key);
        if (s.key == kF11) {
            EXPECT_GT(h.backend().Presented(), presented) << "a whole frame follows the change";
        }
    }
}

// The window rectangle of a board entry, as the ring surrounds it.
TRect OnBoard(int item) {
    // Board items are given relative to the board, so both edges are shifted down by the board's
    // top to give the rectangle in the window.
    const BoardItem& r = BoardItems[std::size_t(item)];
    return {r.Left, r.Top + kBoardBounds.Top, r.Right, r.Bottom + kBoardBounds.Top};
}

// Each case holds one element and lists its arrows in order. Each arrow moves on from where the
// one before it left the ring.
TEST(LessonKeys, WithAnElementHeldTheArrowsReachItsCellsFirst) {
    const struct {
        const char* name;
        bool lines;  // x=y in P and x2=y2 in Q first: stage 3
        int held;
        std::vector<std::pair<TKey, int>> arrows;  // each arrow and the entry it reaches
    } cases[] = {
        {"a condition", false, ConditionXEqualsY, {{kDown, SlotP}, {kRight, SlotQ}, {kLeft, SlotP}}},
        {"a verdict word", true, VerdictTrue, {{kDown, SlotConverse}, {kLeft, SlotForward}}},
    };
    for (const auto& c : cases) {
        AppHarness h;
        h.Start();
        h.Click(kPaletteButtonBounds);
        if (c.lines) {
            for (const auto& [element, slot] : {std::pair{ConditionXEqualsY, SlotP}, std::pair{ConditionSquares, SlotQ}})
                h.Drag(BoardItems[element].CentreX(), BoardItems[element].CentreY(), BoardItems[slot].CentreX(),
                       BoardItems[slot].CentreY());
            ASSERT_EQ(State().Stage, StageVerdicts) << c.name;
        }
        // At most 20 Tabs are pressed, so an entry that is never reached cannot loop forever. The
        // ASSERT after the loop reports that case.
        for (int tabs = 0; tabs < 20 && Ring() != OnBoard(c.held); ++tabs) {
            h.backend().Key(kTab);
            h.Frame();
        }
        ASSERT_EQ(Ring(), OnBoard(c.held)) << c.name;
        // Enter takes up the ringed element, after which the arrows move the ring over the cells
        // that element can go into.
        h.backend().Key(kEnter);
        h.Frame();
        ASSERT_TRUE(State().Held) << c.name;
        for (const auto& [key, reached] : c.arrows) {
            h.backend().Key(key);
            h.Frame();
            EXPECT_EQ(Ring(), OnBoard(reached)) << c.name << ", arrow " << int(key);
        }
    }
}

}  // namespace
