#pragma once

namespace tk {

class TControl;
class TForm;

// A pointer to a control that the form clears when the control can no longer take input: it
// is destroyed, hidden or disabled. A dispatcher that goes on calling a control after one of
// its handlers ran holds one, so that a handler that takes its own control away (or replaces
// it by another at the same address) ends what the dispatcher would still send it.
class TrackedControl {
public:
    explicit TrackedControl(TForm& form, TControl* control = nullptr);
    ~TrackedControl();
    TrackedControl(const TrackedControl&) = delete;
    TrackedControl& operator=(const TrackedControl&) = delete;

    TControl* Get() const { return control_; }
    void Set(TControl* control) { control_ = control; }

private:
    friend class TForm;
    TForm& form_;
    TControl* control_;
};

}  // namespace tk
