/*
 * Keeps an image control in step with its picture: each picture change runs PictureChanged, which
 * may resize the control, works out again whether it covers its bounds, and marks the changed part
 * or the whole control for composing.
 */
#include "toolkit/Image.h"

#include "toolkit/codecs/Errors.h"

namespace tk {

TImage::TImage(TForm* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this] { PictureChanged(); };
}

// Drawing on an empty image first gives it a blank bitmap of the control's size.
TCanvas& TImage::Canvas() {
    if (!picture_.Graphic()) {
        auto blank = std::make_unique<TBitmap>();
        blank->SetSize(Width(), Height());
        picture_.Adopt(std::move(blank));
    }
    TBitmap* bitmap = picture_.Bitmap();
    // A picture holding another kind of graphic gives no bitmap here, so this throws.
    if (!bitmap) throw Exception("Can only modify an image if it contains a bitmap");
    return bitmap->Canvas();
}

void TImage::PictureChanged() {
    if (AutoSize() && picture_.Width() > 0 && picture_.Height() > 0)
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    UpdateOpaque();
    // A bitmap drawn on, or given back what was drawn on it, changes in parts: only those are
    // composed again.
    if (const std::optional<TRect> part = picture_.ChangedPart())
        InvalidatePart(*part);
    else
        Invalidate();
}

void TImage::UpdateOpaque() {
    const TGraphic* g = picture_.Graphic();
    SetOpaque(g && !g->Transparent() && g->Width() >= Width() && g->Height() >= Height());
}

bool TImage::CanAutoSize(int& newWidth, int& newHeight) {
    if (picture_.Width() > 0 && picture_.Height() > 0) {
        // A side the alignment stretches stays the alignment's: alTop keeps the given width and
        // takes only the picture's height.
        if (Align == alNone || Align == alLeft || Align == alRight) newWidth = picture_.Width();
        if (Align == alNone || Align == alTop || Align == alBottom) newHeight = picture_.Height();
    }
    return true;
}

void TImage::Paint() {
    if (const TGraphic* g = picture_.Graphic()) TGraphicControl::Canvas().Draw(0, 0, *g);
}

}  // namespace tk
