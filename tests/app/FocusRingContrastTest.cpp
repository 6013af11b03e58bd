// The focus ring must show on every picture it is drawn over: at every place along it, some
// pixel of the ring differs from what that pixel showed without the ring by a contrast ratio of
// at least 3:1, on the title picture, the buttons' background and the board alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "tests/support/AppHarness.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Form.h"

using namespace tk;

namespace {

constexpr int kTop = kBoardBounds.Top;

// Relative luminance of an sRGB colour, as the contrast ratio of the accessibility guidelines
// defines it.
double Luminance(TColor c) {
    const auto channel = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
}

double Contrast(TColor a, TColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least, over every place along the ring around r, of the best contrast that the ring's
// pixels across the ring at that place show against the same pixels without the ring.
double LeastContrast(const PixelImage& with, const PixelImage& without, const TRect& r) {
    const int from = FocusRing::kGap, to = FocusRing::Reach();
    const auto at = [](const PixelImage& img, int x, int y) {
        return img.pixels[std::size_t(y) * std::size_t(img.width) + std::size_t(x)];
    };
    const auto inside = [&with](int x, int y) { return x >= 0 && y >= 0 && x < with.width && y < with.height; };
    double least = 21;
    // Each place along the straight part of a side, next to r and the gap: the pixel just outside
    // them and the direction out of r there. The corners join two such parts.
    const auto across = [&](int x, int y, int dx, int dy) {
        double best = 0;
        bool any = false;
        for (int d = from; d < to; ++d) {
            const int px = x + dx * d, py = y + dy * d;
            if (!inside(px, py)) continue;
            any = true;
            best = std::max(best, Contrast(at(with, px, py), at(without, px, py)));
        }
        if (any) least = std::min(least, best);
    };
    for (int x = r.Left - from; x < r.Right + from; ++x) {
        across(x, r.Top - 1, 0, -1);
        across(x, r.Bottom, 0, 1);
    }
    for (int y = r.Top - from; y < r.Bottom + from; ++y) {
        across(r.Left - 1, y, -1, 0);
        across(r.Right, y, 1, 0);
    }
    return least;
}

TEST(FocusRingContrast, TheRingStandsOutOnEveryPictureItSurrounds) {
    const auto drag = [](AppHarness& h, int element, int slot) {
        h.Drag(BoardItems[element].CentreX(), BoardItems[element].CentreY(), BoardItems[slot].CentreX(),
               BoardItems[slot].CentreY());
    };
    const struct {
        const char* screen;
        std::function<void(AppHarness&)> reach;  // by mouse, which leaves no ring
        int tabs;
    } screens[] = {
        {"title", [](AppHarness&) {}, 1},
        {"lesson, the palette not yet shown", [](AppHarness& h) { h.Start(); }, 4},
        {"conditions to pick up",
         [](AppHarness& h) {
             h.Start();
             h.Click(kPaletteButtonBounds);
         },
         12},
        {"a condition held, over the cells",
         [](AppHarness& h) {
             h.Start();
             h.Click(kPaletteButtonBounds);
             h.Click(BoardItems[ConditionX0].CentreX(), BoardItems[ConditionX0].CentreY() + kTop);
         },
         14},
        {"verdict words held, over the lines",
         [drag](AppHarness& h) {
             h.Start();
             h.Click(kPaletteButtonBounds);
             drag(h, ConditionXEqualsY, SlotP);
             drag(h, ConditionSquares, SlotQ);
             h.Click(BoardItems[VerdictTrue].CentreX(), BoardItems[VerdictTrue].CentreY() + kTop);
         },
         8},
    };
    for (const auto& s : screens) {
        AppHarness h;
        s.reach(h);
        const PixelImage without = h.Frame();
        for (int i = 0; i < s.tabs; ++i) {
            h.backend().Key(kTab);
            const PixelImage& with = h.Frame();
            const TRect ring = Form1->Keys().RingAround();
            ASSERT_FALSE(ring.Empty()) << s.screen;
            const double least = LeastContrast(with, without, ring);
            EXPECT_GE(least, 3.0) << s.screen << ", ring around " << ring.Left << "," << ring.Top << " "
                                  << ring.Width() << "x" << ring.Height();
        }
    }
}

}  // namespace
