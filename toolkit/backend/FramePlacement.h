#pragma once

#include "toolkit/Types.h"
#include "toolkit/backend/DisplayScale.h"

namespace tk {

// Where the frame lies in the window: its factor and the window pixel of its top-left corner.
struct FramePlacement {
    DisplayScale scale;
    int originX = 0;
    int originY = 0;

    // In a window the frame fills it at the factor chosen at opening; in full screen it takes
    // the largest factor that fits the window's size now and is centred in it.
    static FramePlacement Fit(bool fullScreen, const DisplayScale& windowed, int windowWidth, int windowHeight,
                              int clientWidth, int clientHeight);

    // Where part of the frame shows in a window surface of the given size, cut to the surface.
    TRect InWindow(const TRect& framePart, int surfaceWidth, int surfaceHeight) const;
};

}  // namespace tk
