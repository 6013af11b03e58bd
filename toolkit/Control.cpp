/*
 * Keeps a windowless control's bounds, visibility, enabled state and cursor, and tells its form
 * which areas to repaint and when its set of controls changed. Construction registers the control
 * with its form and destruction removes it. The mouse methods raise the matching handlers.
 */
#include "toolkit/Control.h"

#include "toolkit/Form.h"

namespace tk {

TControl::TControl(TForm* owner) : parent_(owner) {
    if (parent_) parent_->AddControl(this);
}

TControl::~TControl() {
    if (parent_) parent_->RemoveControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // AutoSize may replace the requested size before the comparison, so a resize it overrides can
    // end as no change at all.
    if (autoSize_) CanAutoSize(width, height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Invalidating both before and after the move repaints the old bounds and the new ones.
    Invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Invalidate();
    BoundsChanged();
}

void TControl::SetOpaque(bool opaque) {
    if (opaque)
        ControlStyle |= csOpaque;
    else
        ControlStyle &= ~unsigned(csOpaque);
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    if (parent_) {
        // The form's repaint is asked for directly, because Invalidate skips a control that is
        // already hidden.
        if (!v) parent_->Untrack(this);
        parent_->InvalidateRect(BoundsRect());
        parent_->ControlsChanged();
    }
}

void TControl::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (!e && parent_) parent_->Untrack(this);
    Invalidate();
}

void TControl::SetCursor(TCursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    if (parent_) parent_->ControlsChanged();
}

void TControl::SetAutoSize(bool a) {
    if (a == autoSize_) return;
    autoSize_ = a;
    // Turning AutoSize on reapplies the current bounds, so CanAutoSize takes effect at once.
    if (a) SetBounds(left_, top_, width_, height_);
}

bool TControl::CanAutoSize(int&, int&) { return false; }

void TControl::Invalidate() {
    if (parent_ && visible_) parent_->InvalidateRect(BoundsRect());
}

void TControl::InvalidatePart(const TRect& part) {
    // The part is shifted into form coordinates, then cut to the bounds: part {0,0,10,10} on a
    // control at (5,3) becomes {5,3,15,13}.
    const TRect shifted{part.Left + left_, part.Top + top_, part.Right + left_, part.Bottom + top_};
    if (parent_ && visible_) parent_->InvalidateRect(Intersect(shifted, BoundsRect()));
}

void TControl::Update() {
    if (parent_) parent_->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseCancel() {
    if (OnMouseCancel) OnMouseCancel(this);
}

// The handler may free this control, and with it OnClick: it runs from a copy.
void TControl::Click() {
    if (!OnClick) return;
    const TNotifyEvent handler = OnClick;
    handler(this);
}

}  // namespace tk
