/*
 * Routes one form's pointer events to its controls. Hit-testing picks the topmost visible control
 * under the pointer. The first pressed button fixes a capture that later moves and releases follow
 * until the last button comes up, and hover changes send enter and leave. Every public entry
 * except Refresh, Forget and ControlAt, and Cancel when nothing is held, refreshes the cursor on
 * its way out through a scope guard, even when a handler throws. A null target means the form's
 * own handlers, unless the captured control has gone.
 */
#include "toolkit/MouseDispatcher.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/ScopeGuard.h"

namespace tk {

// Walks the list from its end, so the control added last wins where controls overlap. Disabled
// controls count only when asked for, which hover does so that they still get enter and leave.
TControl* MouseDispatcher::ControlAt(int x, int y, bool allowDisabled) const {
    const auto& controls = form_.Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        TControl* c = *it;
        if (c->Visible() && (allowDisabled || c->Enabled()) && c->BoundsRect().Contains(x, y)) return c;
    }
    return nullptr;
}

void MouseDispatcher::UpdateHover(int x, int y) {
    lastX_ = x;
    lastY_ = y;
    // Outside the client area nothing is hovered; LeaveWindow passes (-1, -1) to reach that.
    // Example: a client 640 wide takes x 639 as inside and x 640 as outside.
    inWindow_ = x >= 0 && y >= 0 && x < form_.ClientWidth() && y < form_.ClientHeight();
    TControl* now = inWindow_ ? ControlAt(x, y, true) : nullptr;
    // hovered_ already holds the new control before MouseLeave runs, so a handler that asks
    // Hovered sees where the pointer is now.
    if (now == hovered_) return;
    TControl* before = hovered_;
    hovered_ = now;
    if (before) before->MouseLeave();
    if (now) now->MouseEnter();
}

TControl* MouseDispatcher::CaptureTarget(bool& nowhere) const {
    // nowhere is true only when a control was captured and its tracked pointer has since been
    // cleared: a press on the form sets pressedOnForm_ and still gets the form's handlers.
    nowhere = !captured_.Get() && !pressedOnForm_;
    return captured_.Get();
}

void MouseDispatcher::Aimed(int& x, int& y) const {
    if (!Capturing()) return;
    x += aimDX_;
    y += aimDY_;
}

void MouseDispatcher::Move(int x, int y, TShiftState shift) {
    // Handlers may throw; the cursor must still follow what they changed.
    const ScopeGuard refreshCursor([this] { Refresh(); });
    // Hover follows the aimed point of a capture already held, so a finger's drag hovers where its
    // press was aimed.
    int hx = x, hy = y;
    Aimed(hx, hy);
    UpdateHover(hx, hy);
    // A control's paint may handle the next events while the hover changes: a press reported
    // after this move may hold a capture now, whose aim the move then goes by.
    Aimed(x, y);
    bool nowhere = false;
    TControl* target = Capturing() ? CaptureTarget(nowhere) : ControlAt(x, y, false);
    if (target)
        target->MouseMove(shift, x - target->Left(), y - target->Top());
    else if (!nowhere && form_.OnMouseMove)
        form_.OnMouseMove(&form_, shift, x, y);
}

void MouseDispatcher::Press(TMouseButton button, int x, int y, TShiftState shift, TPointerKind pointer) {
    const ScopeGuard refreshCursor([this] { Refresh(); });
    // Hides the keyboard ring and gives up any control held by a key before this press is
    // dispatched.
    form_.Keys().PointerPressed();
    if (!Capturing()) {
        aimDX_ = aimDY_ = 0;
        // Only a finger or pen press that starts a new capture asks OnAim. Example: a touch at
        // (100, 200) aimed to (100, 180) gives aimDY_ -20, added to this press and to every later
        // event until the capture ends.
        if (pointer != pkMouse && form_.OnAim) {
            const TPoint meant = form_.OnAim(&form_, {x, y});
            aimDX_ = meant.X - x;
            aimDY_ = meant.Y - y;
        }
    }
    x += aimDX_;
    y += aimDY_;
    UpdateHover(x, y);
    if (!Capturing()) {
        // The first button's target fixes the capture; a second button pressed meanwhile goes to
        // the same control wherever the pointer is.
        captured_.Set(ControlAt(x, y, false));
        pressedOnForm_ = captured_.Get() == nullptr;
    }
    buttonsDown_ |= Bit(button);
    // Arms the click; only a left release that finds it still armed can click.
    if (button == mbLeft) leftArmed_ = true;
    bool nowhere = false;
    TControl* target = CaptureTarget(nowhere);
    if (target)
        target->MouseDown(button, shift, x - target->Left(), y - target->Top());
    else if (!nowhere && form_.OnMouseDown)
        form_.OnMouseDown(&form_, button, shift, x, y);
}

void MouseDispatcher::Release(TMouseButton button, int x, int y, TShiftState shift) {
    const ScopeGuard refreshCursor([this] { Refresh(); });
    Aimed(x, y);
    UpdateHover(x, y);
    // A release of a button not recorded as down can never click.
    const bool held = (buttonsDown_ & Bit(button)) != 0;
    bool nowhere = false;
    TControl* target = Capturing() ? CaptureTarget(nowhere) : ControlAt(x, y, false);
    const int rx = target ? x - target->Left() : x;
    const int ry = target ? y - target->Top() : y;
    // A click needs the release inside the target's client rectangle, in the target's own
    // coordinates; a release on the form needs it inside the form's client area.
    const bool inside = target ? target->ClientRect().Contains(rx, ry)
                               : TRect{0, 0, form_.ClientWidth(), form_.ClientHeight()}.Contains(x, y);
    const bool click = button == mbLeft && held && leftArmed_ && inside;
    if (button == mbLeft) leftArmed_ = false;
    // The capture ends with the last button up, before any handler can throw.
    buttonsDown_ &= ~Bit(button);
    // Only the last button up ends the capture and drops the aim: releasing the right button while
    // the left stays down keeps the capture.
    if (buttonsDown_ == 0) {
        captured_.Set(nullptr);
        pressedOnForm_ = false;
        aimDX_ = aimDY_ = 0;
    }

    if (target) {
        // The click handler may destroy, hide or disable its control; then it gets no release.
        const TrackedControl clicked(form_, target);
        if (click) target->Click();
        if (clicked.Get()) target->MouseUp(button, shift, rx, ry);
    } else if (!nowhere) {
        // On the form, as on a control, the click comes before the release.
        if (click && form_.OnClick) form_.OnClick(&form_);
        if (form_.OnMouseUp) form_.OnMouseUp(&form_, button, shift, x, y);
    }
}

void MouseDispatcher::LeaveWindow() {
    const ScopeGuard refreshCursor([this] { Refresh(); });
    UpdateHover(-1, -1);
}

void MouseDispatcher::Cancel() {
    if (!Capturing()) return;
    const ScopeGuard refreshCursor([this] { Refresh(); });
    bool nowhere = false;
    TControl* target = CaptureTarget(nowhere);
    // The capture ends before the handler runs, which may throw.
    buttonsDown_ = 0;
    leftArmed_ = false;
    captured_.Set(nullptr);
    pressedOnForm_ = false;
    aimDX_ = aimDY_ = 0;
    // Only a captured control is told; a press held on the form ends with no handler call.
    if (target) target->MouseCancel();
}

void MouseDispatcher::Refresh() {
    // While capturing, the captured control sets the cursor wherever the pointer is; otherwise the
    // enabled control at the last position does, and a disabled one gives the default cursor.
    TControl* under = Capturing() ? captured_.Get() : (inWindow_ ? ControlAt(lastX_, lastY_, false) : nullptr);
    const TCursor c = under ? under->Cursor() : crDefault;
    if (c == cursor_) return;
    cursor_ = c;
    if (Application) Application->SetCursor(c);
}

void MouseDispatcher::Forget(TControl* c) {
    // Only the hover is cleared here; the capture goes through its tracked pointer, which the form
    // clears.
    if (hovered_ == c) hovered_ = nullptr;
}

}  // namespace tk
