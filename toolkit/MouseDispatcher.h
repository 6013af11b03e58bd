#pragma once

#include "toolkit/TrackedControl.h"
#include "toolkit/Types.h"

namespace tk {

class TControl;
class TForm;

// The one place that decides where the mouse goes: hit-testing, capture, enter and leave,
// click and the pointer's cursor. A null control stands for the form's own surface.
class MouseDispatcher {
public:
    explicit MouseDispatcher(TForm& form) : form_(form), captured_(form) {}

    // shift: the modifier keys held with the event, passed on to the handlers.
    void Move(int x, int y, TShiftState shift = 0);
    // A finger's or a pen's press that starts a capture lands where the form's OnAim says; the
    // capture's later events go by the same distance.
    void Press(TMouseButton button, int x, int y, TShiftState shift = 0, TPointerKind pointer = pkMouse);
    void Release(TMouseButton button, int x, int y, TShiftState shift = 0);
    // The pointer left the window; a held press keeps its capture.
    void LeaveWindow();
    // The held press was cancelled: the capture ends with no release and no click, and the
    // pressed control is told instead. Nothing when no button is held.
    void Cancel();
    // Re-evaluates hover and cursor at the last pointer position.
    void Refresh();
    // The control is being destroyed.
    void Forget(TControl* c);

    bool Capturing() const { return buttonsDown_ != 0; }
    // The control under the pointer, disabled ones included; null over the form or outside.
    TControl* Hovered() const { return hovered_; }

    // Topmost visible control at the point; disabled ones only when asked for.
    TControl* ControlAt(int x, int y, bool allowDisabled) const;

private:
    static unsigned Bit(TMouseButton b) { return 1u << unsigned(b); }
    void UpdateHover(int x, int y);
    // While buttons are held: the pressed control, or null for the form's surface; nowhere
    // is set when the pressed control has gone, which leaves the press with no target at all.
    TControl* CaptureTarget(bool& nowhere) const;
    // Moves a point of the held press by its aim.
    void Aimed(int& x, int& y) const;

    TForm& form_;
    TControl* hovered_ = nullptr;
    bool inWindow_ = false;
    // The control the first held button was pressed on; cleared when it goes.
    TrackedControl captured_;
    bool pressedOnForm_ = false;
    unsigned buttonsDown_ = 0;
    bool leftArmed_ = false;
    int lastX_ = 0, lastY_ = 0;
    // How far the held press was moved by its aim; zero for a mouse.
    int aimDX_ = 0, aimDY_ = 0;
    TCursor cursor_ = crDefault;
};

}  // namespace tk
