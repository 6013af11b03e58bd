/*
 * Registers each tracked pointer with its form for as long as it lives, so the form can clear it.
 */
#include "toolkit/TrackedControl.h"

#include "toolkit/Form.h"

namespace tk {

TrackedControl::TrackedControl(TForm& form, TControl* control) : form_(form), control_(control) {
    form_.tracked_.push_back(this);
}

TrackedControl::~TrackedControl() { std::erase(form_.tracked_, this); }

}  // namespace tk
