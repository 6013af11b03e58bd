#include "toolkit/GraphicControl.h"

#include "toolkit/Form.h"

namespace tk {

TGraphicControl::TGraphicControl(TForm* owner) : TControl(owner) {}

TGraphicControl::~TGraphicControl() = default;

TCanvas& TGraphicControl::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TCanvas>(&Parent()->BackBuffer());
    canvas_->SetOrigin(Left(), Top());
    canvas_->SetClip(BoundsRect());
    return *canvas_;
}

}  // namespace tk
