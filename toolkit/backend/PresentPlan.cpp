#include "toolkit/backend/PresentPlan.h"

namespace tk {

PresentPlan PresentPlan::For(const TRect& changed, int frameWidth, int frameHeight, const PresentTarget& target,
                             const FramePlacement& where) {
    PresentPlan plan;
    plan.blacken = target.fresh;
    // A fresh surface holds none of the frame: all of it is copied.
    plan.framePart = target.fresh ? TRect{0, 0, frameWidth, frameHeight} : Intersect(changed, {0, 0, frameWidth, frameHeight});
    plan.windowArea = where.InWindow(plan.framePart, target.width, target.height);
    plan.sendAll = target.fresh || target.exposed;
    return plan;
}

}  // namespace tk
