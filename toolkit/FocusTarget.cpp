/*
 * Makes a control a target whose id is its address, so the id stays while the control lives.
 */
#include "toolkit/FocusTarget.h"

#include "toolkit/Control.h"

namespace tk {

FocusTarget ControlTarget(TControl& control, int group) {
    return {reinterpret_cast<std::uintptr_t>(&control), control.BoundsRect(), group, [&control] { control.Click(); },
            &control, false, control.Name};
}

}  // namespace tk
