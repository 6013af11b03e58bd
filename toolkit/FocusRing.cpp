/*
 * Draws the ring as nested bands, each a frame of four strips between two grown copies of the
 * surrounded rectangle, starting kGap out; Bounds and Inside grow or shrink a rectangle by the
 * whole reach.
 */
#include "toolkit/FocusRing.h"

#include "toolkit/PixelOps.h"

namespace tk {
namespace {

TRect Grown(const TRect& r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

}  // namespace

TRect FocusRing::Bounds(const TRect& around) { return Grown(around, Reach()); }

TRect FocusRing::Inside(const TRect& area) { return Grown(area, -Reach()); }

void FocusRing::Draw(PixelImage& target, const TRect& around, const TRect& clip) {
    int from = kGap;
    for (const Band& band : kBands) {
        const TRect inner = Grown(around, from);
        // With kGap 1 and two bands of width 2, black fills 1 to 3 pixels out and white 3 to 5, so
        // Reach is 5.
        const TRect outer = Grown(around, from + band.width);
        for (const TRect& side : {TRect{outer.Left, outer.Top, outer.Right, inner.Top},
                                  TRect{outer.Left, inner.Bottom, outer.Right, outer.Bottom},
                                  TRect{outer.Left, inner.Top, inner.Left, inner.Bottom},
                                  TRect{inner.Right, inner.Top, outer.Right, inner.Bottom}})
            FillPixels(target, Intersect(side, clip), band.colour);
        from += band.width;
    }
}

}  // namespace tk
