/*
 * Covers `DisplayScale`, the whole-number factor by which the 640x482 client frame is enlarged in
 * the window. `Choose` derives the factor for a window from density and screen size, and `Fill`
 * derives it for full screen. `ToClient` maps a window coordinate back to the client pixel under
 * it. `CopyScaled` writes the enlarged frame into a window surface with a byte pitch, either
 * entirely or only inside a given area, returning what changed. The copy tests check `CopyScaled`
 * against `ToClient`, so both must agree on which client pixel each window pixel shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "toolkit/backend/DisplayScale.h"

using namespace tk;

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 482;

TEST(DisplayScale, FactorFollowsDensityAndFitsTheScreen) {
    const struct {
        const char* what;
        DisplayInfo display;
        int factor;
    } cases[] = {
        {"1024x768 at 96 dpi", {1024, 768, 96}, 1},
        {"1920x1080 at 96 dpi", {1920, 1080, 96}, 1},
        {"1920x1080 under a panel, 96 dpi", {1920, 1040, 96.1}, 1},
        {"3840x2160 at 192 dpi", {3840, 2160, 192}, 2},
        {"3840x2160 television at 52 dpi", {3840, 2160, 52}, 1},
        {"3840x2160 at 96 dpi, large but not dense", {3840, 2160, 96}, 1},
        {"27-inch 4K at 163 dpi rounds up", {3840, 2120, 163}, 2},
        {"15-inch 1080p at 141 dpi rounds down", {1920, 1080, 141}, 1},
        {"halfway rounds up", {2560, 1440, 144}, 2},
        {"just under halfway", {2560, 1440, 143.9}, 1},
        {"1920x1080 at 192 dpi: twice would not fit", {1920, 1080, 192}, 1},
        {"2560x1600 at 227 dpi", {2560, 1600, 227}, 2},
        {"7680x4320 at 288 dpi", {7680, 4320, 288}, 3},
        {"7680x4320 at 480 dpi", {7680, 4320, 480}, 5},
        {"tall narrow screen, limited by its width", {1600, 4000, 300}, 2},
        {"wide low screen, limited by its height", {3840, 1100, 192}, 1},
        {"screen smaller than the window", {600, 400, 96}, 1},
        {"density unknown", {3840, 2160, 0}, 1},
        {"density not a number", {3840, 2160, std::nan("")}, 1},
        {"negative density", {3840, 2160, -192}, 1},
        {"usable area unknown", {0, 0, 192}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayScale::Choose(c.display, kClientWidth, kClientHeight).Factor(), c.factor) << c.what;
}

TEST(DisplayScale, FullScreenTakesTheLargestFactorThatFits) {
    const struct {
        int width, height, factor;
    } cases[] = {
        {1920, 1080, 2}, {1280, 964, 2}, {1279, 964, 1}, {1280, 963, 1}, {1024, 768, 1},
        {3840, 2160, 4}, {1920, 1446, 3}, {640, 482, 1}, {600, 400, 1},  {0, 0, 1},
    };
    // `Fill` leaves no margin; it takes the largest factor whose scaled frame fits. 1280x964 is
    // exactly twice 640x482, so one pixel less either way gives 1. 3840x2160 gives 4, since 2160 /
    // 482 is about 4.48 even though 3840 / 640 is 6. A screen smaller than the frame still gives
    // 1.
    for (const auto& c : cases)
        EXPECT_EQ(DisplayScale::Fill(c.width, c.height, kClientWidth, kClientHeight).Factor(), c.factor)
            << c.width << "x" << c.height;
}

TEST(DisplayScale, ScaledWindowLeavesTheMargin) {
    // Every factor chosen keeps the window inside four fifths of the usable area.
    for (int height = 400; height <= 4400; height += 37) {
        for (double dpi : {96.0, 150.0, 192.0, 250.0, 400.0}) {
            const DisplayInfo display{height * 16 / 9, height, dpi};
            const DisplayScale scale = DisplayScale::Choose(display, kClientWidth, kClientHeight);
            // Factor 1 is exempt, because the window cannot get any smaller than the frame.
            if (scale.Factor() == 1) continue;
            EXPECT_LE(scale.ToWindow(kClientHeight) * 1.25, height) << height << " at " << dpi;
            EXPECT_LE(scale.ToWindow(kClientWidth) * 1.25, display.usableWidth) << height << " at " << dpi;
        }
    }
}

TEST(DisplayScale, PointerMapsToTheClientPixelUnderIt) {
    const struct {
        int factor, window, client;
    } cases[] = {
        {1, 0, 0},     {1, 639, 639},  {1, -1, -1},   {1, 700, 700},  {2, 0, 0},     {2, 1, 0},
        {2, 2, 1},     {2, 1279, 639}, {2, 1280, 640}, {2, -1, -1},   {2, -2, -1},   {2, -3, -2},
        {3, 1186, 395}, {3, -1, -1},   {3, -3, -1},   {3, -4, -2},    {4, -5, -2},   {4, 2371, 592},
    };
    // `ToClient` divides rounding down, not toward zero, so a pointer just left of or above the
    // window stays outside. At factor 2, -1 gives -1 and -3 gives -2. At factor 4, -5 gives -2.
    // 1186 at factor 3 gives 395, the client pixel the window pixel lies in.
    for (const auto& c : cases)
        EXPECT_EQ(DisplayScale(c.factor).ToClient(c.window), c.client) << c.window << " at factor " << c.factor;
}

TEST(DisplayScale, FactorBelowOneMeansOne) {
    EXPECT_EQ(DisplayScale(0).Factor(), 1);
    // A factor below one is taken as 1, so coordinates pass through unchanged, negatives included.
    EXPECT_EQ(DisplayScale(-3).ToClient(-7), -7);
}

// Gives each pixel a different value, 0x00100000 plus its index, so any pixel copied from the
// wrong place shows up.
PixelImage Numbered(int width, int height) {
    PixelImage frame{width, height, {}};
    for (int i = 0; i < width * height; ++i) frame.pixels.push_back(0x00100000u + static_cast<std::uint32_t>(i));
    return frame;
}

// Fills the target beforehand, so any pixel the copy writes where it should not stands out.
constexpr std::uint32_t kUntouched = 0xDEADBEEF;

TEST(DisplayScale, EveryWindowPixelShowsTheClientPixelThePointerMapsTo) {
    const PixelImage frame = Numbered(7, 5);
    for (int factor : {1, 2, 3}) {
        const int width = frame.width * factor, height = frame.height * factor;
        // Rows padded as a window surface's may be: the padding must stay as it was.
        const int pitch = width + 3;
        std::vector<std::uint32_t> target(static_cast<std::size_t>(pitch) * height, kUntouched);
        const DisplayScale scale(factor);
        // The pitch is passed in bytes, hence the multiplication by the pixel size.
        scale.CopyScaled(frame, target.data(), width, height, pitch * sizeof(std::uint32_t));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < pitch; ++x) {
                const std::uint32_t got = target[static_cast<std::size_t>(y) * pitch + x];
                if (x >= width) {
                    EXPECT_EQ(got, kUntouched) << "padding " << x << "," << y << " at factor " << factor;
                    continue;
                }
                // Each window pixel must hold the client pixel that `ToClient` gives for its
                // coordinates, which ties the copy to the pointer mapping.
                const std::uint32_t want = frame.pixels[scale.ToClient(y) * frame.width + scale.ToClient(x)];
                ASSERT_EQ(got, want) << x << "," << y << " at factor " << factor;
            }
        }
    }
}

TEST(DisplayScale, CopyIsCutAtTheTargetsEdges) {
    const PixelImage frame = Numbered(4, 3);
    const DisplayScale scale(3);
    // Room for 5 of the 12 scaled columns and 4 of the 9 scaled rows; the buffer is larger.
    const int pitch = 8, rows = 6;
    std::vector<std::uint32_t> target(static_cast<std::size_t>(pitch) * rows, kUntouched);
    // The width and height passed (5 by 4) are smaller than the buffer (8 by 6) and than the
    // scaled frame (12 by 9). Nothing may be written past them, even though the buffer has room.
    scale.CopyScaled(frame, target.data(), 5, 4, pitch * sizeof(std::uint32_t));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < pitch; ++x) {
            const std::uint32_t got = target[static_cast<std::size_t>(y) * pitch + x];
            if (x < 5 && y < 4)
                EXPECT_EQ(got, frame.pixels[(y / 3) * frame.width + x / 3]) << x << "," << y;
            else
                EXPECT_EQ(got, kUntouched) << x << "," << y;
        }
    }
}

// The window then shows the new frame inside the area and the old one outside it. At its own
// size the part reported to go out is exactly the pixels that differ; scaled, the whole area.
TEST(DisplayScale, OnlyWhatDiffersFromTheShownFrameIsWrittenAndReported) {
    // `TRect` values read as left, top, right, bottom, with the right and bottom edges exclusive.
    struct Row {
        const char* name;
        int factor;
        std::vector<int> changedPixels;  // indexes into the 7x5 frame
        TRect area;
        TRect reported;
    };
    // At factor 1, index 2 * 7 + 3 is pixel (3, 2), reported as {3, 2, 4, 3}. Pixels (1, 1) and
    // (5, 3) give their bounding box, {1, 1, 6, 4}. A change outside the area gives an empty
    // report. At factor 2, the whole area is reported, in client units, even with nothing changed.
    const Row rows[] = {
        {"nothing changed", 1, {}, {0, 0, 7, 5}, {}},
        {"one pixel", 1, {2 * 7 + 3}, {0, 0, 7, 5}, {3, 2, 4, 3}},
        {"two apart", 1, {1 * 7 + 1, 3 * 7 + 5}, {0, 0, 7, 5}, {1, 1, 6, 4}},
        {"outside the area", 1, {4 * 7 + 6}, {0, 0, 3, 3}, {}},
        {"scaled", 2, {}, {1, 1, 3, 4}, {1, 1, 3, 4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const PixelImage shown = Numbered(7, 5);
        const int width = 7 * r.factor, height = 5 * r.factor, pitch = width + 2;
        std::vector<std::uint32_t> target(static_cast<std::size_t>(pitch) * height, kUntouched);
        const DisplayScale scale(r.factor);
        // First fills the target with the shown frame, so the second copy has something to differ
        // from.
        scale.CopyScaled(shown, target.data(), width, height, pitch * sizeof(std::uint32_t));
        PixelImage next = shown;
        // Flipping the low byte changes the pixel's value, so each listed pixel differs from the
        // shown frame.
        for (int i : r.changedPixels) next.pixels[static_cast<std::size_t>(i)] ^= 0xFF;
        // This overload copies only inside `area`, given in client units, and returns the part
        // that went out.
        const TRect got = scale.CopyScaled(next, r.area, target.data(), width, height, pitch * sizeof(std::uint32_t));
        EXPECT_EQ(got, r.reported);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int cx = scale.ToClient(x), cy = scale.ToClient(y);
                const bool inArea = Covers(r.area, {cx, cy, cx + 1, cy + 1});
                // Inside the area the window must show the new frame, and outside it the old frame
                // must stay.
                const std::uint32_t want = inArea ? next.pixels[cy * 7 + cx] : shown.pixels[cy * 7 + cx];
                ASSERT_EQ(target[static_cast<std::size_t>(y) * pitch + x], want) << x << "," << y;
            }
    }
}

TEST(DisplayScale, EmptyFrameWritesNothing) {
    std::vector<std::uint32_t> target(16, kUntouched);
    // A default `PixelImage` has no pixels, and the target must be left exactly as it was.
    DisplayScale(2).CopyScaled(PixelImage{}, target.data(), 4, 4, 4 * sizeof(std::uint32_t));
    for (std::uint32_t p : target) EXPECT_EQ(p, kUntouched);
}

}  // namespace
