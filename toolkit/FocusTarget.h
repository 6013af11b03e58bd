#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Types.h"

namespace tk {

class TControl;

// One thing the keyboard can reach. The form asks its FocusOrder for the list afresh at each
// key and frame, so a target exists exactly while it can be used.
struct FocusTarget {
    // The same target keeps the same id from one list to the next: the focus follows the id.
    std::uintptr_t id = 0;
    // Window coordinates; the ring is drawn around it.
    TRect bounds;
    // Arrow keys move between neighbouring targets of one group only.
    int group = 0;
    // Enter or Space: at the key's press, or for a control at its release.
    std::function<void()> activate;
    // Set for a control, which the key presses as the mouse would: the control shows its
    // pressed look while the key is down and activate runs at the release, as its click.
    TControl* control = nullptr;
    // An arrow key goes to the nearest of these that lies that way before any other target.
    bool arrowFirst = false;
    // What a screen reader calls it, with its state: what it is and what it shows now.
    std::string name;
};

// Every target that can be used now, in reading order.
using TFocusOrder = std::function<std::vector<FocusTarget>()>;

// A control as a target: its bounds, and Enter or Space clicks it through the control.
FocusTarget ControlTarget(TControl& control, int group);

}  // namespace tk
