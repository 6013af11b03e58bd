/*
 * Drives the application through an AppHarness from creation to the lesson screen and checks what
 * each startup click does. At creation the board table is filled and the title frame is shown, and
 * only a left click moves on to the lesson; once the lesson has started, further clicks leave the
 * frame unchanged. A missing lesson background raises one message box per attempt and keeps the
 * title until the file is back. A missing title picture is reported at creation and still leaves a
 * playable lesson.
 */
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "board/BoardItems.h"
#include "tests/support/AppHarness.h"
#include "tests/support/PixelProbe.h"

using namespace tk;

namespace {


TEST(Startup, TitleThenLessonOnTheFirstLeftClick) {
    AppHarness h;
    EXPECT_EQ(State().Stage, 0);
    EXPECT_EQ(ItemAt(47, 53), 7) << "the board table is filled at creation";
    const PixelImage title = h.Frame();
    probe::SavePng(title, "window-title");
    EXPECT_FALSE(LessonShown());
    EXPECT_EQ(h.backend().Window().clientWidth, 640);
    EXPECT_EQ(h.backend().Window().clientHeight, 482);

    h.Click(320, 240, mbRight);
    EXPECT_FALSE(LessonShown()) << "a right click does nothing";
    h.Click(100, 460);  // where the palette button will be: hidden controls take no click
    EXPECT_TRUE(LessonShown());
    EXPECT_EQ(State().Stage, 0) << "the hidden palette button did not get that click";
    const PixelImage lesson = h.Frame();
    probe::SavePng(lesson, "window-lesson");
    EXPECT_NE(title.pixels, lesson.pixels);
    // The prompt, on an opaque white box at board (60, 60).
    EXPECT_EQ(probe::At(lesson, 61, 165), clWhite);
    EXPECT_GT(probe::Count(lesson, {60, 164, 330, 184}, [](TColor c) { return probe::IsInk(c); }), 100);
    // No message box was raised on the way from the title to the lesson.
    EXPECT_TRUE(h.backend().boxes.empty());
}

TEST(Startup, LaterClicksChangeNothing) {
    AppHarness h;
    h.Start();
    const PixelImage first = h.Frame();
    h.Click(320, 20);
    h.Click(5, 478);
    EXPECT_EQ(h.Frame().pixels, first.pixels);
    EXPECT_TRUE(Form1->Started());
}

TEST(Startup, AMissingLessonBackgroundIsReportedAtEachClickUntilItIsThere) {
    AppHarness h;
    h.Remove("back.jpg");
    const PixelImage title = h.Frame();
    for (int i = 0; i < 2; ++i) {
        h.Start();
        // Each failed Start adds exactly one box, so the count equals the attempt number: 1, then
        // 2.
        ASSERT_EQ(h.backend().boxes.size(), std::size_t(i + 1));
        EXPECT_EQ(h.backend().boxes[i].message, "Cannot open file " + h.DataFile("back.jpg").string() + ".");
        EXPECT_EQ(h.backend().boxes[i].title, h.app().Title());
        EXPECT_FALSE(LessonShown());
        EXPECT_EQ(h.Frame().pixels, title.pixels) << "the title stays";
    }
    h.Restore("back.jpg");
    h.Start();
    EXPECT_TRUE(LessonShown());
    // Still two, so the successful start raised no box of its own.
    EXPECT_EQ(h.backend().boxes.size(), 2u);
}

TEST(Startup, AMissingTitlePictureStillLeavesAWorkingLesson) {
    AppHarness h({"screen.jpg"});
    ASSERT_EQ(h.backend().boxes.size(), 1u);
    EXPECT_EQ(h.backend().boxes[0].message, "Cannot open file " + h.DataFile("screen.jpg").string() + ".");
    EXPECT_EQ(ItemAt(47, 53), 7) << "the board table is filled after the error";
    EXPECT_EQ(State().Stage, 0);
    EXPECT_EQ(probe::At(h.Frame(), 320, 240), clBtnFace) << "the window shows its own colour";
    h.Start();
    // The first click after starting, near the palette button, lifts Stage from 0 to 1.
    h.Click(90, 459);
    EXPECT_EQ(State().Stage, 1);
}

}  // namespace
