/*
 * Decides the frame's factor and top-left corner in the window, and maps frame rectangles to
 * clipped window rectangles.
 */
#include "toolkit/backend/FramePlacement.h"

#include <algorithm>

namespace tk {

FramePlacement FramePlacement::Fit(bool fullScreen, const DisplayScale& windowed, int windowWidth, int windowHeight,
                                   int clientWidth, int clientHeight) {
    if (!fullScreen) return {windowed, 0, 0};
    // Example: a 1920x1080 screen and a 640x480 client give min(3, 2) = 2, so the frame is
    // 1280x960 at origin (320, 60).
    const DisplayScale scale = DisplayScale::Fill(windowWidth, windowHeight, clientWidth, clientHeight);
    // A screen smaller than the frame shows its top-left part rather than cutting both sides.
    return {scale, std::max(0, (windowWidth - scale.ToWindow(clientWidth)) / 2),
            std::max(0, (windowHeight - scale.ToWindow(clientHeight)) / 2)};
}

TRect FramePlacement::InWindow(const TRect& framePart, int surfaceWidth, int surfaceHeight) const {
    // Scales the part, shifts it by the origin, then clips it to the surface.
    const TRect r = scale.ToWindow(framePart);
    return Intersect({r.Left + originX, r.Top + originY, r.Right + originX, r.Bottom + originY},
                     {0, 0, surfaceWidth, surfaceHeight});
}

}  // namespace tk
