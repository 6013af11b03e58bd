#pragma once

#include <memory>

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

namespace tk {

// A control that paints itself through a canvas on its form's back buffer, shifted to the
// control's position and cut at its edges.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TForm* owner);
    ~TGraphicControl() override;

    TCanvas& Canvas();
    void PaintControl() override { Paint(); }

protected:
    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace tk
