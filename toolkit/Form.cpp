#include "toolkit/Form.h"

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/PixelOps.h"

namespace tk {

TForm::TForm() = default;

TForm::~TForm() {
    // Controls unregister themselves; they must not find a half-destroyed form.
    for (TControl* c : controls_) c->parent_ = nullptr;
}

void TForm::SetClientSize(int width, int height) {
    back_.width = width;
    back_.height = height;
    back_.pixels.assign(std::size_t(width) * std::size_t(height), Color);
    Invalidate();
}

void TForm::RemoveControl(TControl* c) {
    mouse_.Forget(c);
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

void TForm::Compose() {
    ++composing_;
    dirty_ = false;
    struct Guard {
        int& n;
        ~Guard() { --n; }
    } guard{composing_};
    FillPixels(back_, {0, 0, back_.width, back_.height}, Color);
    if (OnPaint) OnPaint(this);
    // A control's paint may hide or add controls through nested message processing.
    const std::vector<TControl*> order = controls_;
    for (TControl* c : order)
        if (std::find(controls_.begin(), controls_.end(), c) != controls_.end() && c->Visible()) c->PaintControl();
}

void TForm::Update() {
    if (!dirty_ || composing_ > 0) return;
    Compose();
    if (Application) Application->Present(*this);
}

void TForm::ControlsChanged() { mouse_.Refresh(); }

}  // namespace tk
