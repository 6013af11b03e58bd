// The main window's fixed layout: the window, its seven controls and their embedded pictures.
#include <string>

#include "app/MainFormGeometry.h"
#include "app/FocusOrder.h"
#include "app/Unit1.h"
#include "assets/EmbeddedAssets.h"
#include "toolkit/Bitmap.h"
#include "toolkit/JpegImage.h"

using namespace tk;

namespace {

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
    const std::string ext = prefix == "ysk" || prefix == "qc" ? ".jpg" : ".bmp";
    // The displayed picture starts as the normal look, byte for byte.
    LoadEmbedded(b->Picture(), prefix + "_norm" + ext);
    b->SetPicNorm(b->Picture());
    LoadEmbedded(b->PicDown(), prefix + "_down" + ext);
    LoadEmbedded(b->PicOver(), prefix + "_over" + ext);
    if (hasDisabledLook) LoadEmbedded(b->PicDisable(), prefix + "_disable" + ext);
    b->SetDisabled(false);
    b->SetVisible(false);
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
    Iwenzi->Name = "Iwenzi";
    Iwenzi->SetBounds(kTextStripBounds.Left, kTextStripBounds.Top, kTextStripBounds.Width, kTextStripBounds.Height);
    Iwenzi->SetVisible(false);

    tishi = new TImage(this);
    tishi->Name = "tishi";
    tishi->SetBounds(kTipStripBounds.Left, kTipStripBounds.Top, kTipStripBounds.Width, kTipStripBounds.Height);
    tishi->SetVisible(false);

    cmdysk = new TPicButton3D(this);
    LayOutButton(cmdysk, "cmdysk", kPaletteButtonBounds, "ysk", true);
    cmdhelp = new TPicButton3D(this);
    LayOutButton(cmdhelp, "cmdhelp", kHelpButtonBounds, "help", false);
    Cmdtc = new TPicButton3D(this);
    LayOutButton(Cmdtc, "Cmdtc", kQuitButtonBounds, "tc", false);
    cmdqc = new TPicButton3D(this);
    LayOutButton(cmdqc, "cmdqc", kClearButtonBounds, "qc", true);

    OnClick = [this](TObject* s) { FormClick(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    FocusOrder = [this] {
        return LessonFocusOrder(started_, {0, 0, ClientWidth(), ClientHeight()}, [this] { FormClick(this); },
                                exercise_.get(), Actions);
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
                        static_cast<TControl*>(cmdhelp), static_cast<TControl*>(Cmdtc), static_cast<TControl*>(cmdqc)})
        c->OnMouseDown = offBoard;
    cmdysk->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdyskMouseMove(s, sh, x, y); };
    cmdhelp->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdhelpMouseMove(s, sh, x, y); };
    Cmdtc->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { CmdtcMouseMove(s, sh, x, y); };
    cmdqc->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { cmdqcMouseMove(s, sh, x, y); };
}
