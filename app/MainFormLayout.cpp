// The main window's fixed layout: the window, its seven controls and their embedded pictures.
#include <string>

#include "app/MainFormGeometry.h"
#include "app/FocusOrder.h"
#include "app/Unit1.h"
#include "assets/EmbeddedAssets.h"
#include "board/RecordViewLook.h"
#include "toolkit/Bitmap.h"
#include "toolkit/JpegImage.h"

using namespace tk;

namespace {

// The view's buttons stand in its footer, right of its message lines.
constexpr bool InFooter(const ControlBounds& b) {
    return b.Left > kBoardBounds.Left + kRecordMessageArea.Right && b.Top >= kBoardBounds.Top + kRecordFooter.Top &&
           b.Bottom() <= kBoardBounds.Top + kRecordFooter.Bottom && b.Right() <= kBoardBounds.Left + kRecordFooter.Right;
}
static_assert(InFooter(kExportButtonBounds) && InFooter(kClearRecordButtonBounds) &&
              kExportButtonBounds.Right() < kClearRecordButtonBounds.Left);

void LoadEmbedded(TPicture& picture, const std::string& name) {
    const auto bytes = assets::Get(name);
    if (name.ends_with(".jpg")) {
        auto jpeg = std::make_unique<TJPEGImage>();
        jpeg->LoadFromBytes(bytes);
        picture.Adopt(std::move(jpeg));
    } else {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromBytes(bytes);
        picture.Adopt(std::move(bitmap));
    }
}

// Properties go in the order the layout stores them: bounds first, then AutoSize, so that
// the button already sizes itself when its picture arrives.
void LayOutButton(TPicButton3D* b, const char* name, const ControlBounds& r, const std::string& prefix,
                  bool hasDisabledLook) {
    b->Name = name;
    b->SetBounds(r.Left, r.Top, r.Width, r.Height);
    b->SetAutoSize(true);
    // The pills are stored as JPEG pictures, the small grey buttons as bitmaps.
    const std::string ext = prefix == "help" || prefix == "tc" ? ".bmp" : ".jpg";
    // The displayed picture starts as the normal look, byte for byte.
    LoadEmbedded(b->Picture(), prefix + "_norm" + ext);
    b->SetPicNorm(b->Picture());
    LoadEmbedded(b->PicDown(), prefix + "_down" + ext);
    LoadEmbedded(b->PicOver(), prefix + "_over" + ext);
    if (hasDisabledLook) LoadEmbedded(b->PicDisable(), prefix + "_disable" + ext);
    b->SetDisabled(false);
    b->SetVisible(false);
}

// An image with no picture of its own yet, hidden until shown.
void LayOutImage(TImage* image, const char* name, const ControlBounds& r) {
    image->Name = name;
    image->SetBounds(r.Left, r.Top, r.Width, r.Height);
    image->SetVisible(false);
}

}  // namespace

void TForm1::BuildLayout() {
    Caption = "Form1";
    Color = clBtnFace;
    SetClientSize(kFormWidth, kFormHeight);

    Ihuitu = new TImage(this);
    Ihuitu->Name = "Ihuitu";
    Ihuitu->SetBounds(kBoardBounds.Left, kBoardBounds.Top, kBoardBounds.Width, kBoardBounds.Height);
    Ihuitu->SetAutoSize(true);
    LoadEmbedded(Ihuitu->Picture(), "board.bmp");
    Ihuitu->SetVisible(false);

    Iwenzi = new TImage(this);
    LayOutImage(Iwenzi, "Iwenzi", kTextStripBounds);
    tishi = new TImage(this);
    LayOutImage(tishi, "tishi", kTipStripBounds);

    cmdysk = new TPicButton3D(this);
    LayOutButton(cmdysk, "cmdysk", kPaletteButtonBounds, "ysk", true);
    cmdhelp = new TPicButton3D(this);
    LayOutButton(cmdhelp, "cmdhelp", kHelpButtonBounds, "help", false);
    Cmdtc = new TPicButton3D(this);
    LayOutButton(Cmdtc, "Cmdtc", kQuitButtonBounds, "tc", false);
    cmdqc = new TPicButton3D(this);
    LayOutButton(cmdqc, "cmdqc", kClearButtonBounds, "qc", true);
    cmdct = new TPicButton3D(this);
    LayOutButton(cmdct, "cmdct", kPracticeButtonBounds, "ct", true);
    cmdjl = new TPicButton3D(this);
    LayOutButton(cmdjl, "cmdjl", kRecordButtonBounds, "jl", false);

    // The record view lies over the board, and its buttons over it.
    Ijilu = new TImage(this);
    LayOutImage(Ijilu, "Ijilu", kBoardBounds);
    cmddc = new TPicButton3D(this);
    LayOutButton(cmddc, "cmddc", kExportButtonBounds, "dc", false);
    cmdqcjl = new TPicButton3D(this);
    LayOutButton(cmdqcjl, "cmdqcjl", kClearRecordButtonBounds, "qcjl", false);

    OnClick = [this](TObject* s) { FormClick(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    FocusOrder = [this] {
        // While the record view shows, the board is out of reach.
        return LessonFocusOrder(started_, {0, 0, ClientWidth(), ClientHeight()}, [this] { FormClick(this); },
                                RecordShown() ? nullptr : exercise_.get(), Actions);
    };

    Ihuitu->OnClick = [this](TObject* s) { IhuituClick(s); };
    Ihuitu->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        IhuituMouseDown(s, b, sh, x, y);
    };
    Ihuitu->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { IhuituMouseMove(s, sh, x, y); };
    Ihuitu->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        IhuituMouseUp(s, b, sh, x, y);
    };
    // A cancelled press drops nothing: what it carried goes back.
    Ihuitu->OnMouseCancel = [this](TObject*) { exercise_->PutBack(); };
    const TMouseEvent offBoard = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        OffBoardMouseDown(s, b, sh, x, y);
    };
    OnMouseDown = offBoard;
    for (TControl* c : {static_cast<TControl*>(Iwenzi), static_cast<TControl*>(tishi), static_cast<TControl*>(cmdysk),
                        static_cast<TControl*>(cmdhelp), static_cast<TControl*>(Cmdtc), static_cast<TControl*>(cmdqc),
                        static_cast<TControl*>(cmdct), static_cast<TControl*>(cmdjl), static_cast<TControl*>(Ijilu),
                        static_cast<TControl*>(cmddc), static_cast<TControl*>(cmdqcjl)})
        c->OnMouseDown = offBoard;
    cmdysk->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdyskMouseMove(s, sh, x, y); };
    cmdhelp->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdhelpMouseMove(s, sh, x, y); };
    Cmdtc->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { CmdtcMouseMove(s, sh, x, y); };
    cmdqc->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdqcMouseMove(s, sh, x, y); };
    cmdct->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdctMouseMove(s, sh, x, y); };
    cmdjl->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdjlMouseMove(s, sh, x, y); };
    cmddc->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmddcMouseMove(s, sh, x, y); };
    cmdqcjl->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdqcjlMouseMove(s, sh, x, y); };
}
