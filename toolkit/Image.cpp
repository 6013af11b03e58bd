#include "toolkit/Image.h"

#include "toolkit/Errors.h"

namespace tk {

TImage::TImage(TForm* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this] { PictureChanged(); };
}

TCanvas& TImage::Canvas() {
    if (!picture_.Graphic()) {
        auto blank = std::make_unique<TBitmap>();
        blank->SetSize(Width(), Height());
        picture_.Adopt(std::move(blank));
    }
    TBitmap* bitmap = picture_.Bitmap();
    if (!bitmap) throw Exception("Can only modify an image if it contains a bitmap");
    return bitmap->Canvas();
}

void TImage::PictureChanged() {
    if (AutoSize() && picture_.Width() > 0 && picture_.Height() > 0)
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Invalidate();
}

bool TImage::CanAutoSize(int& newWidth, int& newHeight) {
    if (picture_.Width() > 0 && picture_.Height() > 0) {
        if (Align == alNone || Align == alLeft || Align == alRight) newWidth = picture_.Width();
        if (Align == alNone || Align == alTop || Align == alBottom) newHeight = picture_.Height();
    }
    return true;
}

// The picture is copied without blending from the top-left corner, so one at least as large as
// the control covers it.
bool TImage::CoversBounds() const {
    const TGraphic* g = picture_.Graphic();
    return g && !g->Transparent && g->Width() >= Width() && g->Height() >= Height();
}

void TImage::Paint() {
    if (const TGraphic* g = picture_.Graphic()) TGraphicControl::Canvas().Draw(0, 0, *g);
}

}  // namespace tk
