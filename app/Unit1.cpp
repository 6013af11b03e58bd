#include "app/Unit1.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "app/HelpViewer.h"
#include "app/ModeCaption.h"
#include "board/BoardFaces.h"
#include "board/ReaderText.h"
#include "board/FingerReach.h"
#include "toolkit/Application.h"

using namespace tk;

TForm1* Form1 = nullptr;

namespace {

// What the board says when the lesson shows with the mode on.
const std::string kModeOnLine = "讲解模式：答错时会说明原因";
// What the board says when the lesson shows.
const std::string kStartPrompt = "请先单击\"元素库\"显示命题元素";

}  // namespace

TForm1::TForm1(ProgramConfig config) : config_(std::move(config)) {
    BuildLayout();
    BuildActions();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    Narration = [this] { return Narrate(); };
    OnAim = [this](TObject* s, TPoint at) { return FormAim(s, at); };
}

std::string TForm1::Narrate() {
    std::string said;
    if (started_ && !startTold_) {
        said = kStartPrompt + "。";
        startTold_ = true;
    }
    if (exercise_) {
        said += ::Narrate(told_, exercise_->State());
        told_ = exercise_->State();
    }
    if (TipText != tipTold_) {
        tipTold_ = TipText;
        said += TipText + "。";
    }
    return said;
}

void TForm1::FormCreate(TObject*) {
    BackgroundJpeg = std::make_unique<TJPEGImage>();
    // A missing title picture is reported, but must not leave the board without its table.
    try {
        BackgroundJpeg->LoadFromFile(BaseFolder() + "tupian/screen.jpg");
    } catch (const std::exception& e) {
        Application->HandleException(e);
    }
    ExerciseState start;
    start.Explaining = config_.explain;
    exercise_ = std::make_unique<Exercise>(*Ihuitu, BaseFolder() + "tupian/text1.bmp", start);
}

void TForm1::FormPaint(TObject*) {
    if (BackgroundJpeg) Canvas().Draw(0, 0, *BackgroundJpeg);
    if (Explaining()) DrawModeCaption();
}

void TForm1::DrawModeCaption() {
    TCanvas& c = Canvas();
    c.Brush.Style = bsClear;
    c.Font.Name = kElementFace;
    c.Font.Size = kModeCaptionSize;
    c.Font.Style = 0;
    c.Font.Color = kModeCaptionColour;
    c.TextOut(kModeCaptionBounds.Right() - c.TextWidth(kModeCaption), kModeCaptionBounds.Top, kModeCaption);
}

// Only the caption's place and the board's explanation area change.
void TForm1::SetExplaining(bool on) {
    exercise_->SetExplaining(on);
    InvalidateRect({kModeCaptionBounds.Left, kModeCaptionBounds.Top, kModeCaptionBounds.Right(),
                    kModeCaptionBounds.Bottom()});
    if (started_) exercise_->Explain(on ? kModeOnLine : "");
}

void TForm1::FormClick(TObject*) {
    if (started_) return;
    BackgroundJpeg->LoadFromFile(BaseFolder() + "tupian/back.jpg");
    Canvas().Draw(0, 0, *BackgroundJpeg);
    ShowControls();
    started_ = true;
    TCanvas& board = Ihuitu->Canvas();
    board.Font.Size = 12;
    board.TextOut(60, 60, kStartPrompt);
    if (Explaining()) exercise_->Explain(kModeOnLine);
}

// The window's own surface answers no pointer movement; the handler is part of the design.
void TForm1::FormMouseMove(TObject*, TShiftState, int, int) {}

// Each command once: the button that runs it, the key that runs it from every screen, and
// what it does. A held key repeats none of them.
void TForm1::BuildActions() {
    // A button's click handler always has something to do.
    const auto clicks = [this](void (TForm1::*handler)(TObject*), TControl* button) {
        return [this, handler, button] {
            (this->*handler)(button);
            return true;
        };
    };
    Actions = {
        {"元素库", kNone, false, cmdysk, clicks(&TForm1::cmdyskClick, cmdysk)},
        {"清除", kNone, false, cmdqc, clicks(&TForm1::cmdqcClick, cmdqc)},
        {"帮助", kF1, false, cmdhelp, clicks(&TForm1::cmdhelpClick, cmdhelp)},
        {"退出", kQ, true, Cmdtc, clicks(&TForm1::CmdtcClick, Cmdtc)},
        {"讲解", kF2, false, nullptr,
         [this] {
             SetExplaining(!Explaining());
             return true;
         }},
        {"全屏", kF11, false, nullptr,
         [] {
             Application->SetFullScreen(!Application->FullScreen());
             return true;
         }},
        // A carried element, held or dragged, takes Esc before full screen does.
        {"放回", kEscape, false, nullptr,
         [this] {
             if (exercise_ && exercise_->Carrying()) {
                 exercise_->LetGo();
                 return true;
             }
             if (!Application->FullScreen()) return false;
             Application->SetFullScreen(false);
             return true;
         }},
    };
    for (const Action& action : Actions)
        if (action.control) action.control->OnClick = [perform = action.perform](TObject*) { perform(); };
}

// The board decides in its own pixels, with the buttons where they stand around it.
TPoint TForm1::FormAim(TObject*, TPoint at) {
    if (!started_ || !exercise_) return at;
    const int dx = Ihuitu->Left(), dy = Ihuitu->Top();
    std::vector<TRect> buttons;
    for (const TPicButton3D* b : {cmdysk, cmdqc, cmdhelp, Cmdtc}) {
        const TRect r = b->BoundsRect();
        buttons.push_back({r.Left - dx, r.Top - dy, r.Right - dx, r.Bottom - dy});
    }
    const FingerReach reach([this](int e) { return exercise_->Draggable(e); }, std::move(buttons));
    const TPoint aim = reach.Aim(at.X - dx, at.Y - dy);
    return {aim.X + dx, aim.Y + dy};
}

// A press anywhere off the board puts a held element back; a button pressed then still acts.
void TForm1::OffBoardMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (exercise_) exercise_->LetGo();
}

void ShowControls() {
    for (TControl* c : std::initializer_list<TControl*>{Form1->cmdysk, Form1->cmdqc, Form1->cmdhelp, Form1->Cmdtc,
                                                         Form1->Ihuitu, Form1->Iwenzi, Form1->tishi})
        c->SetVisible(true);
}

void ShowTip(const std::string& text) {
    Form1->tishi->Picture().LoadFromFile(Form1->BaseFolder() + "tupian/tishi.bmp");
    TCanvas& c = Form1->tishi->Canvas();
    c.Brush.Style = bsClear;
    c.Font.Size = 14;
    c.TextOut(10, 5, text);
    Form1->TipText = text;
}

void TForm1::cmdyskMouseMove(TObject*, TShiftState, int, int) { ShowTip("显示命题元素"); }
void TForm1::cmdqcMouseMove(TObject*, TShiftState, int, int) { ShowTip("清除选择"); }
void TForm1::cmdhelpMouseMove(TObject*, TShiftState, int, int) { ShowTip("帮助"); }
void TForm1::CmdtcMouseMove(TObject*, TShiftState, int, int) { ShowTip("退出"); }

void TForm1::cmdyskClick(TObject*) { exercise_->ShowPalette(); }

void TForm1::cmdqcClick(TObject*) { exercise_->Clear(); }

void TForm1::cmdhelpClick(TObject*) { help_.Open(BaseFolder() + "help.CHM", BaseFolder() + "help/index.html"); }

void TForm1::CmdtcClick(TObject*) { Application->Terminate(); }

void TForm1::IhuituMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    exercise_->Press(Button, X, Y);
}

void TForm1::IhuituMouseMove(TObject*, TShiftState, int X, int Y) { exercise_->Move(X, Y); }

// The release runs the board click and the palette action itself (Exercise::DropOn).
void TForm1::IhuituMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    exercise_->Release(Button, X, Y);
}

void TForm1::IhuituClick(TObject*) { exercise_->BoardClick(); }
