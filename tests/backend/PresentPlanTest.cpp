/*
 * Covers where the frame goes on a surface and what a present has to copy and send.
 * `FramePlacement::Fit` picks the factor and the origin. In a window it keeps the windowed factor
 * at origin 0. In full screen it takes `DisplayScale::Fill`'s factor and centres the scaled frame.
 * `PresentPlan::For` takes a changed rectangle in frame units, clips it to the frame, and maps it
 * through the placement into a window area clipped to the surface. It also decides whether to
 * blacken the surface and whether to send all of it.
 */
#include <gtest/gtest.h>

#include "toolkit/backend/PresentPlan.h"

using namespace tk;

namespace {

constexpr int kWidth = 640, kHeight = 482;

TEST(FramePlacement, FullScreenCentresTheLargestFactorThatFits) {
    const struct {
        bool fullScreen;
        int windowed, width, height;
        int factor, originX, originY;
    } rows[] = {
        {false, 1, 640, 482, 1, 0, 0},
        {false, 2, 1280, 964, 2, 0, 0},
        // The window manager has not yet given the new size: the windowed factor stays.
        {false, 2, 1920, 1080, 2, 0, 0},
        {true, 1, 1920, 1080, 2, 320, 58},
        {true, 1, 1024, 768, 1, 192, 143},
        {true, 2, 3840, 2160, 4, 640, 116},
        {true, 1, 1281, 965, 2, 0, 0},
        // Smaller than the frame: its top-left part shows, nothing is pushed off to the left.
        {true, 1, 600, 400, 1, 0, 0},
    };
    for (const auto& r : rows) {
        // In full screen, the origin is half the space left over. At 1920x1080, factor 2 makes the
        // frame 1280x964, so the origin is (320, 58). At 3840x2160, factor 4 makes it 2560x1928,
        // giving (640, 116). At 1281x965 the spare pixel halves to 0. At 600x400 the negative
        // offset is held at 0, so the frame's top-left part shows.
        const FramePlacement p = FramePlacement::Fit(r.fullScreen, DisplayScale(r.windowed), r.width, r.height, kWidth, kHeight);
        EXPECT_EQ(p.scale.Factor(), r.factor) << r.width << "x" << r.height;
        EXPECT_EQ(p.originX, r.originX) << r.width << "x" << r.height;
        EXPECT_EQ(p.originY, r.originY) << r.width << "x" << r.height;
    }
}

TEST(PresentPlan, CopiesTheChangedPartToWhereItShows) {
    const FramePlacement windowed{DisplayScale(1), 0, 0};
    const FramePlacement doubled{DisplayScale(2), 0, 0};
    const FramePlacement fullScreen{DisplayScale(2), 320, 58};
    // The `PresentTarget` initialisers are the surface width and height and two optional flags.
    // The first flag marks a fresh surface, and the second marks an exposed window. A
    // `PresentPlan` is listed as `blacken`, `framePart`, `windowArea` and `sendAll`.
    const struct {
        const char* what;
        TRect changed;
        PresentTarget target;
        FramePlacement where;
        PresentPlan want;
    } rows[] = {
        {"one word moved", {50, 150, 120, 175}, {640, 482}, windowed, {false, {50, 150, 120, 175}, {50, 150, 120, 175}, false}},
        {"nothing changed", {}, {640, 482}, windowed, {false, {}, {}, false}},
        {"doubled window", {50, 150, 120, 175}, {1280, 964}, doubled, {false, {50, 150, 120, 175}, {100, 300, 240, 350}, false}},
        {"full screen: moved by the border", {0, 0, 1, 1}, {1920, 1080}, fullScreen, {false, {0, 0, 1, 1}, {320, 58, 322, 60}, false}},
        {"full screen: the last pixel", {639, 481, 640, 482}, {1920, 1080}, fullScreen,
         {false, {639, 481, 640, 482}, {1598, 1020, 1600, 1022}, false}},
        {"changes past the frame's edge stay inside it", {600, 470, 700, 500}, {1920, 1080}, fullScreen,
         {false, {600, 470, 640, 482}, {1520, 998, 1600, 1022}, false}},
        {"a surface smaller than the scaled frame cuts it", {580, 400, 640, 482}, {1200, 900}, doubled,
         {false, {580, 400, 640, 482}, {1160, 800, 1200, 900}, false}},
        {"a fresh surface takes the whole frame and goes out whole", {10, 10, 20, 20}, {1920, 1080, true}, fullScreen,
         {true, {0, 0, 640, 482}, {320, 58, 1600, 1022}, true}},
        {"exposed: the change is copied, all of the window is sent", {}, {640, 482, false, true}, windowed,
         {false, {}, {}, true}},
    };
    // The window area is the origin plus the frame part times the factor, cut at the surface.
    // {600, 470, 700, 500} is first clipped to {600, 470, 640, 482}, which maps to {1520, 998,
    // 1600, 1022}. On a 1200x900 surface, the doubled {580, 400, 640, 482} maps to {1160, 800,
    // 1280, 964} and is cut to {1160, 800, 1200, 900}.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const PresentPlan got = PresentPlan::For(r.changed, kWidth, kHeight, r.target, r.where);
        EXPECT_EQ(got.blacken, r.want.blacken);
        EXPECT_EQ(got.framePart, r.want.framePart);
        EXPECT_EQ(got.windowArea, r.want.windowArea);
        EXPECT_EQ(got.sendAll, r.want.sendAll);
        // `Idle` is true only when there is nothing to send: an empty window area and no full
        // send.
        EXPECT_EQ(got.Idle(), r.want.windowArea.Empty() && !r.want.sendAll);
    }
}

}  // namespace
