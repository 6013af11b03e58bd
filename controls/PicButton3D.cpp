#include "controls/PicButton3D.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/ScopeGuard.h"

using namespace tk;

TPicButton3D::TPicButton3D(TForm* owner)
    : TGraphicControl(owner),
      picture_(new TPicture),
      picOver_(new TPicture),
      picNorm_(new TPicture),
      picDown_(new TPicture),
      picDisable_(new TPicture) {
    ControlStyle |= csReplicatable;
    picState_ = stNormal;
    picture_->OnChange = [this] { HandlePictureChange(picture_); };
    picture_->OnProgress = [this](TObject* s, TProgressStage st, std::uint8_t pct, bool now, const TRect& r,
                                  const std::string& msg) { HandlePictureProgress(s, st, pct, now, r, msg); };
    // A look changed while shown appears at the next paint, which the window composes by the
    // flag it finds now.
    for (TPicture* look : {picNorm_, picDown_, picOver_, picDisable_})
        look->OnChange = [this, look] {
            if (look == &Look()) UpdateOpaque();
        };
    SetHeight(105);
    SetWidth(105);
}

TPicButton3D::~TPicButton3D() {
    delete picture_;
    delete picOver_;
    delete picDown_;
    delete picNorm_;
    delete picDisable_;
}

void TPicButton3D::ShowLook(TPicState state) {
    picState_ = state;
    UpdateOpaque();
    Invalidate();
    Repaint();
}

TPicture& TPicButton3D::Look() const {
    TPicture* looks[] = {picNorm_, picDown_, picOver_, picDisable_};
    return *looks[picState_];
}

// The window decides what to compose before the paint, and the paint shows the look: a copy
// of it, given this control's transparency, which AutoSize makes the control's size.
void TPicButton3D::UpdateOpaque() {
    const TGraphic* g = Look().Graphic();
    if (!g) {
        SetOpaque(false);
        return;
    }
    const bool transparent = g->IsMetafileOrIcon() ? g->Transparent() : transparent_;
    const bool sizedToIt = AutoSize() && g->Width() > 0 && g->Height() > 0;
    SetOpaque(!transparent && (stretch_ || sizedToIt || (g->Width() >= Width() && g->Height() >= Height())));
}

void TPicButton3D::SetDisabled(bool value) {
    disabled_ = value;
    SetEnabled(!value);
    ShowLook(value ? stDisabled : stNormal);
}

void TPicButton3D::SetCenter(bool value) {
    if (value == center_) return;
    center_ = value;
    HandlePictureChange(this);
}

void TPicButton3D::SetStretch(bool value) {
    if (value == stretch_) return;
    stretch_ = value;
    HandlePictureChange(this);
}

void TPicButton3D::SetTransparent(bool value) {
    if (value == transparent_) return;
    transparent_ = value;
    HandlePictureChange(this);
}

void TPicButton3D::Paint() {
    // The designer's dashed outline has no place here: there is no form designer.
    const bool saved = inPaint_;
    inPaint_ = true;
    const ScopeGuard restore([this, saved] { inPaint_ = saved; });

    picture_->SetGraphic(Look().Graphic());
    const TRect r = DrawRect();
    if (const TGraphic* g = picture_->Graphic()) Canvas().StretchDraw(r, *g);
    if (Application) Application->ProcessMessages();
}

TRect TPicButton3D::DrawRect() const {
    const int pw = picture_->Width(), ph = picture_->Height();
    if (stretch_) return ClientRect();
    if (center_) {
        // Integer division rounds toward zero, also for a picture larger than the control.
        const int left = (Width() - pw) / 2, top = (Height() - ph) / 2;
        return {left, top, left + pw, top + ph};
    }
    return {0, 0, pw, ph};
}

// This platform has no palettes.
unsigned TPicButton3D::GetPalette() const {
    const TGraphic* g = picture_->Graphic();
    return g ? g->Palette() : 0;
}

bool TPicButton3D::NotifyPaletteChange() {
    TGraphic* g = picture_->Graphic();
    // Layouts are built in code, so the control is never being loaded from one.
    if (!Visible() || !g || !g->PaletteModified) return false;
    if (g->Palette() == 0) {
        g->PaletteModified = false;
        return false;
    }
    // A graphic with a palette cannot exist here, so there is no form to tell.
    return false;
}

void TPicButton3D::HandlePictureChange(TObject*) {
    const int pw = picture_->Width(), ph = picture_->Height();
    if (AutoSize() && pw > 0 && ph > 0) SetBounds(Left(), Top(), pw, ph);
    if (TGraphic* g = picture_->Graphic()) {
        if (!g->IsMetafileOrIcon()) g->SetTransparent(transparent_);
        if (NotifyPaletteChange() && inPaint_) Update();
    }
    // In a paint the displayed picture is the look's copy, so this is the flag its graphic
    // gives; outside one, the next paint replaces the picture by the look again.
    UpdateOpaque();
    if (!inPaint_) Invalidate();
}

void TPicButton3D::HandlePictureProgress(TObject* sender, TProgressStage stage, std::uint8_t percentDone,
                                         bool redrawNow, const TRect& r, const std::string& msg) {
    if (IncrementalDisplay && redrawNow) {
        if (NotifyPaletteChange())
            Update();
        else
            Paint();
    }
    if (OnProgress) OnProgress(sender, stage, percentDone, redrawNow, r, msg);
}

bool TPicButton3D::CanAutoSize(int& newWidth, int& newHeight) {
    if (Align == alNone || Align == alLeft || Align == alRight) newWidth = picture_->Width();
    if (Align == alNone || Align == alTop || Align == alBottom) newHeight = picture_->Height();
    return true;
}

void TPicButton3D::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (!disabled_) ShowLook(stDown);
}

void TPicButton3D::MouseMove(TShiftState shift, int x, int y) { TGraphicControl::MouseMove(shift, x, y); }

void TPicButton3D::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (!disabled_) ShowLook(stOver);
}

void TPicButton3D::MouseEnter() { ShowLook(disabled_ ? stDisabled : stOver); }

void TPicButton3D::MouseLeave() { ShowLook(disabled_ ? stDisabled : stNormal); }

void TPicButton3D::PressByKey() {
    if (!disabled_) ShowLook(stDown);
}

void TPicButton3D::ReleaseByKey() { ShowUpLook(); }

void TPicButton3D::MouseCancel() {
    TGraphicControl::MouseCancel();
    ShowUpLook();
}

void TPicButton3D::ShowUpLook() {
    if (!disabled_) ShowLook(Parent() && Parent()->Mouse().Hovered() == this ? stOver : stNormal);
}
