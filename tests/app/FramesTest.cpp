/*
 * Drives one harness through a whole lesson as a list of named steps and checks the window's
 * incremental drawing. After each step the frame the window composed from only what changed is
 * compared with the frame that Form1 composes whole after Invalidate. All steps share the harness,
 * so each acts on the state the steps before it left. At the end the clear button must have
 * returned the lesson to stage 1, with exactly one message box raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "tests/support/AppHarness.h"

using namespace tk;

namespace {

constexpr int kTop = kBoardBounds.Top;  // the board's top in the window

// The name appears in the failure message of the step whose frame differs.
struct Step {
    const char* name;
    std::function<void(AppHarness&)> act;
};

// A whole lesson, with the pointer passing over every button and a failing board picture on
// the way. The window composes only what changed; after every step the frame it shows must be
// the frame composed whole from the same state.
TEST(Frames, EveryShownFrameIsTheWholeFrame) {
    AppHarness h;
    // The order matters: a drop into P needs the palette shown and x=y taken up by the steps
    // before it.
    const std::vector<Step> steps = {
        {"title screen", [](AppHarness&) {}},
        {"first click", [](AppHarness& a) { a.Start(); }},
        {"over the palette button", [](AppHarness& a) { a.Move(kPaletteButtonBounds); }},
        {"over the clear button", [](AppHarness& a) { a.Move(kClearButtonBounds); }},
        {"over the help button", [](AppHarness& a) { a.Move(kHelpButtonBounds); }},
        {"over the quit button", [](AppHarness& a) { a.Move(kQuitButtonBounds); }},
        {"off the buttons", [](AppHarness& a) { a.Move(320, 20); }},
        {"palette button pressed", [](AppHarness& a) { a.Down(kPaletteButtonBounds); }},
        {"palette button released", [](AppHarness& a) { a.Up(kPaletteButtonBounds); }},
        {"x=y taken up", [](AppHarness& a) { a.Down(63, 62 + kTop); }},
        {"x=y dragged", [](AppHarness& a) { a.Move(70, 150 + kTop); }},
        {"x=y over P", [](AppHarness& a) { a.Move(42, 300 + kTop); }},
        {"x=y dropped in P", [](AppHarness& a) { a.Up(42, 300 + kTop); }},
        {"x2=y2 into Q", [](AppHarness& a) { a.Drag(218, 130, 120, 303); }},
        {"true under P => Q", [](AppHarness& a) { a.Drag(492, 22, 240, 303); }},
        {"a verdict dragged over the lines", [](AppHarness& a) {
             // A press with no release leaves the verdict held, so the next step's Up is the one
             // that drops it.
             a.Down(492, 52 + kTop);
             a.Move(300, 290 + kTop);
         }},
        {"false under Q => P", [](AppHarness& a) { a.Up(404, 303 + kTop); }},
        {"a relation into its cell", [](AppHarness& a) { a.Drag(500, 112, 562, 303); }},
        {"the window exposed", [](AppHarness& a) { a.backend().Push({Event::Type::Expose}); }},
        {"board picture missing at the palette", [](AppHarness& a) {
             // With the board picture removed, the palette click produces the one message box
             // counted at the end.
             a.Remove("text1.bmp");
             a.Click(kPaletteButtonBounds);
         }},
        {"board picture back, cleared", [](AppHarness& a) {
             // The picture is restored before the clear, so the cleared board is drawn from it.
             a.Restore("text1.bmp");
             a.Click(kClearButtonBounds);
         }},
    };
    for (const Step& step : steps) {
        step.act(h);
        // Declared as a value, so it is a copy: the Compose below rewrites the back buffer, and a
        // reference would then compare the buffer with itself.
        const PixelImage shown = h.Frame();
        // Invalidate marks the whole window, so Compose redraws everything from the current state
        // instead of only what changed.
        Form1->Invalidate();
        Form1->Compose();
        ASSERT_EQ(shown.pixels, Form1->BackBuffer().pixels) << step.name;
    }
    EXPECT_EQ(State().Stage, 1);
    // Each message box the program raises is recorded in boxes.
    EXPECT_EQ(h.backend().boxes.size(), 1u) << "only the missing board picture complained";
}

}  // namespace
