#pragma once

#include "toolkit/Types.h"
#include "toolkit/backend/FramePlacement.h"

namespace tk {

// The window surface a frame is presented into, as the last present left it.
struct PresentTarget {
    int width = 0;
    int height = 0;
    // A surface not yet written: a new window or a new size.
    bool fresh = false;
    // The screen may have dropped the window's pixels since the last present.
    bool exposed = false;
};

// What one present does: which part of the frame it copies, where that lands in the window, and
// how much of the window goes to the screen.
struct PresentPlan {
    // A fresh surface is blackened first: the border around the frame in full screen.
    bool blacken = false;
    TRect framePart;
    TRect windowArea;
    // The whole surface goes to the screen, border included: what is not sent keeps whatever
    // the screen had there.
    bool sendAll = false;
    // Nothing to copy and nothing to send.
    bool Idle() const { return windowArea.Empty() && !sendAll; }

    static PresentPlan For(const TRect& changed, int frameWidth, int frameHeight, const PresentTarget& target,
                           const FramePlacement& where);
};

}  // namespace tk
