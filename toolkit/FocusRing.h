#pragma once

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk {

// The keyboard focus ring's look, in one place. It is drawn into the composed frame around
// the focused rectangle, outside it and a gap away, so it never hides what it surrounds and
// never enters a control's own picture. A black band inside a white one stands out on every
// background of the window, light or dark.
class FocusRing {
public:
    struct Band {
        int width;
        TColor colour;
    };
    static constexpr int kGap = 1;
    static constexpr Band kBands[] = {{2, clBlack}, {2, clWhite}};
    // How far the ring reaches outside the rectangle it surrounds.
    static constexpr int Reach() {
        int reach = kGap;
        for (const Band& b : kBands) reach += b.width;
        return reach;
    }

    // The area the ring around r covers, r included.
    static TRect Bounds(const TRect& around);
    // The rectangle whose ring just fits inside area: for a target as large as the window.
    static TRect Inside(const TRect& area);
    // Draws the ring around r, only inside clip.
    static void Draw(PixelImage& target, const TRect& around, const TRect& clip);
};

}  // namespace tk
