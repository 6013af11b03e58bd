#include "toolkit/Form.h"

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/FocusRing.h"
#include "toolkit/PixelOps.h"
#include "toolkit/ScopeGuard.h"

namespace tk {

TForm::TForm() {
    canvas_.OnChange = [this](const TRect& touched) { Drawn(touched); };
}

// The form owns the controls still on it, as an owner frees its components. Each one leaves
// the list as it goes; one that went before the form is no longer there.
TForm::~TForm() {
    while (!controls_.empty()) delete controls_.back();
}

void TForm::SetClientSize(int width, int height) {
    back_.width = width;
    back_.height = height;
    back_.pixels.assign(std::size_t(width) * std::size_t(height), Color);
    canvas_.ResetClip();
    Invalidate();
}

void TForm::RemoveControl(TControl* c) {
    mouse_.Forget(c);
    Untrack(c);
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

void TForm::Untrack(TControl* c) {
    for (TrackedControl* t : tracked_)
        if (t->control_ == c) t->control_ = nullptr;
}

void TForm::InvalidateRect(const TRect& r) {
    dirty_.Add(Intersect(r, {0, 0, back_.width, back_.height}));
}

TRect TForm::PaintClip() const { return composing_ > 0 ? composed_ : TRect{0, 0, back_.width, back_.height}; }

void TForm::Compose() {
    // Marks made while composing (a control's paint may process messages) wait for the next frame.
    std::vector<TRect> nested;
    std::vector<TRect>& parts = composing_ == 0 ? composeParts_ : nested;
    dirty_.TakeInto(parts);
    for (const TRect& area : parts) ComposeArea(area);
}

void TForm::ComposeArea(const TRect& area) {
    ++composing_;
    const ScopeGuard done([this, outer = composed_] {
        --composing_;
        composed_ = outer;
        canvas_.ResetClip();
    });
    composed_ = area;
    // A control that repaints every pixel of the area hides the surface and the controls
    // beneath it: during a drag only the board is copied, not the background under it.
    // The list is copied, as paints may change it; the outermost compose keeps its copy's
    // storage, so a frame allocates nothing.
    std::vector<TControl*> nested;
    std::vector<TControl*>& order = composing_ == 1 ? paintOrder_ : nested;
    order.assign(controls_.begin(), controls_.end());
    std::size_t first = 0;
    bool covered = false;
    for (std::size_t i = order.size(); i-- > 0 && !covered;) {
        const TControl* c = order[i];
        if (c->Visible() && (c->ControlStyle & csOpaque) && Covers(c->BoundsRect(), area)) {
            first = i;
            covered = true;
        }
    }
    if (!covered) {
        canvas_.SetClip(area);
        FillPixels(back_, area, Color);
        touched_ = Union(touched_, area);
        if (OnPaint) OnPaint(this);
        canvas_.ResetClip();
    }
    // A control's paint may hide or add controls through nested message processing.
    for (std::size_t i = first; i < order.size(); ++i) {
        TControl* c = order[i];
        if (std::find(controls_.begin(), controls_.end(), c) != controls_.end() && c->Visible() &&
            !Intersect(c->BoundsRect(), area).Empty())
            c->PaintControl();
    }
    // The ring goes over everything, into the frame only: no control's picture holds it.
    if (!ringAround_.Empty()) {
        FocusRing::Draw(back_, ringAround_, area);
        touched_ = Union(touched_, Intersect(FocusRing::Bounds(ringAround_), area));
    }
}

void TForm::FollowFocusRing() {
    const TRect now = keys_.RingAround();
    if (now == ringAround_) return;
    if (!ringAround_.Empty()) InvalidateRect(FocusRing::Bounds(ringAround_));
    if (!now.Empty()) InvalidateRect(FocusRing::Bounds(now));
    ringAround_ = now;
}

void TForm::Update() {
    if (composing_ == 0) UpdateNow();
}

void TForm::UpdateNow() {
    FollowFocusRing();
    if (dirty_.Empty()) return;
    // Only what composing changed goes to the window: during a drag, the pixels around the
    // moving word. Inside a composition that includes what it has drawn so far.
    const bool whole = presentWhole_;
    presentWhole_ = false;
    if (composing_ == 0) touched_ = {};
    Compose();
    if (Application) Application->Present(*this, whole ? TRect{0, 0, back_.width, back_.height} : touched_);
}

bool TForm::UpdatePending() {
    if (composing_ > 0) return false;
    FollowFocusRing();
    return !dirty_.Empty();
}

void TForm::ControlsChanged() { mouse_.Refresh(); }

}  // namespace tk
