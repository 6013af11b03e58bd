/*
 * Matches a key press to an action: Shift is ignored, Alt always refuses.
 */
#include "toolkit/Action.h"

namespace tk {

bool Action::Takes(TKey pressed, TShiftState shift) const {
    return key != kNone && pressed == key && !(shift & ssAlt) && ((shift & ssCtrl) != 0) == ctrl;
}

}  // namespace tk
