#pragma once

#include <functional>
#include <string>

#include "toolkit/Types.h"

namespace tk {

class TControl;

// One command of the program, as its button and its key run it. The button's click, the key
// dispatcher and a backend choosing which keys to keep from the system all read the same entry,
// so a key is named in one place only.
struct Action {
    std::string name;
    // The key that runs it wherever the focus is; kNone for none. With ctrl, only together with
    // Ctrl; without, only without it. Alt never goes with an action.
    TKey key = kNone;
    bool ctrl = false;
    // The button whose click runs it, if it has one.
    TControl* control = nullptr;
    // Does it. False when there was nothing to do just now: the key then goes on to the focus.
    std::function<bool()> perform;

    bool Takes(TKey pressed, TShiftState shift) const;
};

}  // namespace tk
