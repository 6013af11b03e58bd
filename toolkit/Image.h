#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/Picture.h"

namespace tk {

// Shows its picture at its top-left corner at its own size, cut at the control's edges.
class TImage : public TGraphicControl {
public:
    explicit TImage(TForm* owner);

    TPicture& Picture() { return picture_; }
    // The held bitmap's canvas, the way a program draws on an image.
    TCanvas& Canvas();

protected:
    void Paint() override;
    bool CanAutoSize(int& newWidth, int& newHeight) override;
    void BoundsChanged() override { UpdateOpaque(); }

private:
    void PictureChanged();
    // The picture is copied without blending from the top-left corner, so one at least as
    // large as the control covers it.
    void UpdateOpaque();

    TPicture picture_;
};

}  // namespace tk
