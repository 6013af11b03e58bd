// The mode 讲解 in the window: off unless F2 or the option --explain switches it on, shown by a
// caption in the title band and, in the lesson, by a line on the board and its two buttons below
// the board. Switching it changes those places alone, and switching it back shows the frame as it
// was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/ModeCaption.h"
#include "app/ProgramConfig.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "tests/support/AppHarness.h"
#include "tests/support/PixelProbe.h"
#include "toolkit/Form.h"

using namespace tk;

namespace {

constexpr int kTop = kBoardBounds.Top;

TRect CaptionRect() {
    return {kModeCaptionBounds.Left, kModeCaptionBounds.Top, kModeCaptionBounds.Right(), kModeCaptionBounds.Bottom()};
}

// The mode's own buttons in the band below the board.
TRect ButtonRect(const ControlBounds& b) { return {b.Left, b.Top, b.Right(), b.Bottom()}; }
const TRect kPracticeRect = ButtonRect(kPracticeButtonBounds), kRecordRect = ButtonRect(kRecordButtonBounds);

// The explanation area in window pixels.
TRect AreaInWindow() {
    const BoardArea& a = kExplanationArea;
    return {kBoardBounds.Left + a.Left, kTop + a.Top, kBoardBounds.Left + a.Right + 1, kTop + a.Bottom + 1};
}

void F2(AppHarness& h) {
    h.backend().Key(kF2);
    h.Frame();
}

// How many pixels differ between two frames inside and outside the rectangles given.
struct Difference {
    int inside = 0, outside = 0;
};
Difference Compare(const PixelImage& a, const PixelImage& b, std::initializer_list<TRect> within) {
    Difference d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(a.width) + std::size_t(x);
            if (a.pixels[i] == b.pixels[i]) continue;
            bool in = false;
            for (const TRect& r : within) in = in || r.Contains(x, y);
            ++(in ? d.inside : d.outside);
        }
    return d;
}

// The frame the window shows must be the frame composed whole from the same state.
void ExpectWholeFrame(AppHarness& h, const std::string& when) {
    const PixelImage shown = h.Frame();
    Form1->Invalidate();
    Form1->Compose();
    EXPECT_EQ(shown.pixels, Form1->BackBuffer().pixels) << when;
}

void Drag(AppHarness& h, int element, int slot) {
    h.Drag(BoardItems[element].CentreX(), BoardItems[element].CentreY(), BoardItems[slot].CentreX(),
           BoardItems[slot].CentreY());
}

void Lines(AppHarness& h) {
    h.Start();
    h.Click(kPaletteButtonBounds);
    Drag(h, ConditionXEqualsY, SlotP);
    Drag(h, ConditionSquares, SlotQ);
}

TEST(ProgramArguments, OnlyTheExplainingOptionIsKnown) {
    const struct {
        std::vector<const char*> arguments;
        bool known;
        bool explain;
    } cases[] = {
        {{}, true, false},
        {{"--explain"}, true, true},
        {{"--explain", "--explain"}, true, true},
        {{"--explain", "--help"}, false, false},
        {{"--help"}, false, false},
        {{"explain"}, false, false},
        {{"--Explain"}, false, false},
        {{"--explain=1"}, false, false},
        {{""}, false, false},
    };
    for (const auto& c : cases) {
        ProgramConfig config{"/data/"};
        std::string shown;
        for (const char* a : c.arguments) shown += std::string("'") + a + "' ";
        EXPECT_EQ(config.TakeArguments(c.arguments), c.known) << shown;
        EXPECT_EQ(config.explain, c.explain) << shown;
        EXPECT_EQ(config.baseFolder, "/data/") << shown;
    }
}

TEST(ExplainingMode, IsOffUntilF2OrTheOptionSwitchesItOn) {
    AppHarness h;
    EXPECT_FALSE(Form1->Explaining());
    for (bool started : {false, true}) {
        if (started) h.Start();
        F2(h);
        EXPECT_TRUE(Form1->Explaining()) << "started " << started;
        // The window shows the flag the exercise keeps.
        EXPECT_TRUE(State().Explaining) << "started " << started;
        EXPECT_EQ(State().Explanation.empty(), !started) << "the board says so in the lesson only";
        F2(h);
        EXPECT_FALSE(State().Explaining) << "started " << started;
        EXPECT_TRUE(State().Explanation.empty());
    }
    // A held F2 switches it once.
    h.backend().KeyDown(kF2);
    h.backend().KeyDown(kF2, 0, true);
    h.backend().KeyDown(kF2, 0, true);
    h.backend().KeyUp(kF2);
    h.Frame();
    EXPECT_TRUE(State().Explaining);

    h.Relaunch(true);
    EXPECT_TRUE(State().Explaining) << "--explain";
    EXPECT_TRUE(State().Explanation.empty()) << "nothing said on the title screen";
    h.Start();
    EXPECT_FALSE(State().Explanation.empty()) << "the lesson starts saying the mode is on";
    EXPECT_EQ(State().Stage, StageNoPalette) << "and it starts where it always does";
    F2(h);
    EXPECT_FALSE(State().Explaining);
    EXPECT_TRUE(State().Explanation.empty());
}

// Each moment of a lesson at which F2 may come. At each, switching the mode on changes the
// caption's place and, in the lesson, the explanation area only, the window showing what it
// composes; switching it off again shows the frame of before to the pixel.
TEST(ExplainingMode, SwitchingOnAndOffAgainRestoresTheExactFrame) {
    const struct {
        const char* name;
        std::function<void(AppHarness&)> reach;
    } moments[] = {
        {"title screen", [](AppHarness&) {}},
        {"lesson before the palette", [](AppHarness& h) { h.Start(); }},
        {"palette", [](AppHarness& h) {
             h.Start();
             h.Click(kPaletteButtonBounds);
         }},
        {"a wrong verdict", [](AppHarness& h) {
             Lines(h);
             Drag(h, VerdictFalse, SlotForward);
         }},
        {"a relation judged", [](AppHarness& h) {
             Lines(h);
             Drag(h, VerdictTrue, SlotForward);
             Drag(h, VerdictFalse, SlotConverse);
             Drag(h, RelationNeither, SlotRelation);
         }},
        {"the palette again over the answers", [](AppHarness& h) {
             Lines(h);
             h.Click(kPaletteButtonBounds);
         }},
        {"a caption dragged across the area", [](AppHarness& h) {
             h.Start();
             h.Click(kPaletteButtonBounds);
             h.Down(BoardItems[ConditionX0].CentreX(), BoardItems[ConditionX0].CentreY() + kTop);
             h.Move(150, kTop + 30);
             h.Move(120, kTop + 20);
         }},
        {"a verdict held by a click, across the area", [](AppHarness& h) {
             Lines(h);
             h.Click(BoardItems[VerdictTrue].CentreX(), BoardItems[VerdictTrue].CentreY() + kTop);
             h.Move(300, kTop + 40);
         }},
        {"an element picked up by key", [](AppHarness& h) {
             Lines(h);
             Form1->BoardExercise().Choose(VerdictFalse);
         }},
        {"the pointer over the help button", [](AppHarness& h) {
             h.Start();
             h.Move(kHelpButtonBounds);
         }},
    };
    for (const auto& m : moments) {
        AppHarness h;
        m.reach(h);
        const PixelImage before = h.Frame();
        const ExerciseState state = State();
        F2(h);
        const PixelImage on = h.Frame();
        ExpectWholeFrame(h, std::string(m.name) + ", switched on");
        const Difference d = Compare(before, on, {CaptionRect(), AreaInWindow(), kPracticeRect, kRecordRect});
        EXPECT_EQ(d.outside, 0) << m.name;
        EXPECT_GT(d.inside, 100) << m.name;
        EXPECT_EQ(Compare(before, on, {CaptionRect()}).outside > 0, Form1->Started())
            << m.name << ": the board says so in the lesson only";
        probe::SavePng(on, std::string("explaining-") + std::to_string(&m - moments));
        F2(h);
        EXPECT_EQ(h.Frame().pixels, before.pixels) << m.name;
        ExpectWholeFrame(h, std::string(m.name) + ", switched off");
        EXPECT_EQ(State().Stage, state.Stage) << m.name;
        EXPECT_EQ(State().Dragging, state.Dragging) << m.name;
        EXPECT_EQ(State().Held, state.Held) << m.name;
    }
}

// The line's ink: the dark pixels of the explanation area.
int LineInk(const PixelImage& frame) {
    return probe::Count(frame, AreaInWindow(), [](TColor c) { return probe::IsInk(c); });
}

TEST(ExplainingMode, TheLineStaysThroughMovesAndThePaletteButton) {
    AppHarness h;
    h.Relaunch(true);
    h.Start();
    const int ink = LineInk(h.Frame());
    EXPECT_GT(ink, 100);
    h.Click(kPaletteButtonBounds);
    EXPECT_EQ(LineInk(h.Frame()), ink);
    h.Down(BoardItems[ConditionX0].CentreX(), BoardItems[ConditionX0].CentreY() + kTop);
    for (int y = 150; y <= 210; y += 20) {
        h.Move(300, kTop + y);
        EXPECT_EQ(LineInk(h.Frame()), ink) << "dragged to " << y;
    }
}

// Before the palette the board shows the hint to press the palette button; the line stands
// above it with room between.
TEST(ExplainingMode, TheLineKeepsClearOfTheHint) {
    PixelImage off;
    {
        AppHarness h;
        h.Start();
        off = h.Frame();
    }
    AppHarness h;
    h.Relaunch(true);
    h.Start();
    const PixelImage& on = h.Frame();
    const BoardArea& w = kWorkArea;
    const TRect board{kBoardBounds.Left + w.Left, kTop + w.Top, kBoardBounds.Left + w.Right + 1, kTop + w.Bottom + 1};
    const TRect hint = probe::BoundsOf(off, board, [](TColor c) { return probe::IsInk(c); });
    TRect line{};
    for (int y = board.Top; y < board.Bottom; ++y)
        for (int x = board.Left; x < board.Right; ++x)
            if (on.pixels[std::size_t(y) * std::size_t(on.width) + std::size_t(x)] !=
                off.pixels[std::size_t(y) * std::size_t(off.width) + std::size_t(x)])
                line = Union(line, {x, y, x + 1, y + 1});
    ASSERT_FALSE(hint.Empty());
    ASSERT_FALSE(line.Empty());
    EXPECT_GE(hint.Top - line.Bottom, 4) << "line rows " << line.Top << ".." << line.Bottom << ", hint from " << hint.Top;
}

// With the mode on, a drop that lands says nothing and takes the line away, as the clear button
// does; the board then shows what it shows with the mode off, and only the caption tells the two
// apart.
TEST(ExplainingMode, TheNextDropOrTheClearButtonTakesTheLineAway) {
    const struct {
        const char* name;
        std::function<void(AppHarness&)> act;
    } cases[] = {
        {"a condition into P", [](AppHarness& h) { Drag(h, ConditionXEqualsY, SlotP); }},
        {"the clear button", [](AppHarness& h) { h.Click(kClearButtonBounds); }},
    };
    for (const auto& c : cases) {
        PixelImage off;
        {
            AppHarness h;
            h.Start();
            h.Click(kPaletteButtonBounds);
            c.act(h);
            off = h.Frame();
        }
        AppHarness h;
        h.Relaunch(true);
        h.Start();
        h.Click(kPaletteButtonBounds);
        EXPECT_GT(LineInk(h.Frame()), 100) << c.name;
        c.act(h);
        EXPECT_TRUE(State().Explanation.empty()) << c.name;
        const Difference d = Compare(h.Frame(), off, {CaptionRect(), kPracticeRect, kRecordRect});
        EXPECT_EQ(d.outside, 0) << c.name;
        EXPECT_GT(d.inside, 100) << c.name << ": the caption and the mode's buttons stay";
    }
}

}  // namespace

namespace {

// A put-back is no drop: the element goes back and the board says what it said, to the pixel.
TEST(ExplainingMode, APutBackLeavesTheLineAsItWas) {
    const BoardItem& y0 = BoardItems[ConditionY0];
    const struct {
        const char* name;
        std::function<void(AppHarness&)> act;
    } cases[] = {
        {"held by a click, put back by Esc", [&](AppHarness& h) {
             h.Click(y0.CentreX(), y0.CentreY() + kTop);
             h.Move(300, kTop + 30);
             h.backend().Key(kEscape);
         }},
        {"dragged, put back by a right press", [&](AppHarness& h) {
             h.Down(y0.CentreX(), y0.CentreY() + kTop);
             h.Move(300, kTop + 30);
             h.Down(300, kTop + 30, mbRight);
             h.Up(300, kTop + 30, mbRight);
             h.Up(300, kTop + 30);
         }},
        {"held by a click, put back by a press off the board", [&](AppHarness& h) {
             h.Click(y0.CentreX(), y0.CentreY() + kTop);
             h.Move(300, kTop + 30);
             h.Click(320, 20);
         }},
        {"dragged, its press cancelled", [&](AppHarness& h) {
             h.Down(y0.CentreX(), y0.CentreY() + kTop);
             h.Move(300, kTop + 30);
             h.Cancel();
         }},
        {"dragged back onto its own place", [&](AppHarness& h) {
             h.Down(y0.CentreX(), y0.CentreY() + kTop);
             h.Move(300, kTop + 30);
             h.Move(y0.CentreX(), y0.CentreY() + kTop);
             h.Up(y0.CentreX(), y0.CentreY() + kTop);
         }},
    };
    for (const auto& c : cases) {
        AppHarness h;
        h.Relaunch(true);
        h.Start();
        h.Click(kPaletteButtonBounds);
        Drag(h, ConditionX0, SlotP);
        Drag(h, ConditionX0, SlotQ);  // refused: the board says why
        const std::string said = State().Explanation;
        ASSERT_FALSE(said.empty());
        const PixelImage before = h.Frame();
        c.act(h);
        EXPECT_EQ(h.Frame().pixels, before.pixels) << c.name;
        EXPECT_FALSE(State().Dragging) << c.name;
        EXPECT_EQ(State().Explanation, said) << c.name;
    }
}

// A judged drop in the mode is one frame, as without it: the release presents once, and what it
// presents is the whole frame, the explanation in it.
TEST(ExplainingMode, AJudgedDropIsOneFrame) {
    AppHarness h;
    h.Relaunch(true);
    Lines(h);
    const BoardItem& from = BoardItems[VerdictTrue];
    const BoardItem& to = BoardItems[SlotConverse];
    h.Down(from.CentreX(), from.CentreY() + kTop);
    h.Move(to.CentreX(), to.CentreY() + kTop);
    h.Frame();
    const int presented = h.backend().Presented();
    h.Up(to.CentreX(), to.CentreY() + kTop);
    EXPECT_EQ(h.backend().Presented(), presented + 1);
    EXPECT_EQ(State().Tone, ExplanationTone::Mistake);
    EXPECT_NE(State().Explanation.find("反例"), std::string::npos) << State().Explanation;
    ExpectWholeFrame(h, "a wrong verdict explained");
    EXPECT_GT(probe::Count(h.Frame(), AreaInWindow(), probe::IsRed), 100);
}

}  // namespace
