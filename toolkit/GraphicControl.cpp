#include "toolkit/GraphicControl.h"

#include "toolkit/Form.h"

namespace tk {

TGraphicControl::TGraphicControl(TForm* owner) : TControl(owner) {}

TGraphicControl::~TGraphicControl() = default;

TCanvas& TGraphicControl::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(&Parent()->BackBuffer());
        canvas_->OnChange = [form = Parent()](const TRect& touched) { form->Drawn(touched); };
    }
    canvas_->SetOrigin(Left(), Top());
    // While the form composes, drawing outside the area being composed would not be shown.
    canvas_->SetClip(Intersect(BoundsRect(), Parent()->PaintClip()));
    return *canvas_;
}

}  // namespace tk
