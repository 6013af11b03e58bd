#include "app/Unit1.h"

#include <ctime>
#include <initializer_list>
#include <stdexcept>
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

RecordStorage& Required(const std::shared_ptr<RecordStorage>& storage) {
    if (!storage) throw std::invalid_argument("the window needs a record storage");
    return *storage;
}

}  // namespace

TForm1::TForm1(ProgramConfig config)
    : config_(std::move(config)), practice_(Required(config_.records), config_.practiceSeed) {
    BuildLayout();
    record_.emplace(*Ijilu, *cmddc, *cmdqcjl);
    BuildActions();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    Narration = [this] { return Narrate(); };
    ReaderNews = [this] {
        return readerFacts_.Take(started_, RecordShown(), exercise_ ? &exercise_->State() : nullptr, TipText,
                                 {0, 0, ClientWidth(), ClientHeight()}, Actions);
    };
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
    // Every judged drop in the mode goes into the record; with the mode off nothing is noted.
    exercise_->OnAnswer = [this](DropAnswer answer, int P, int Q) {
        if (Explaining() && practice_.Note(answer, P, Q, std::time(nullptr))) KeepRecordLater();
    };
    if (Explaining()) OpenRecord();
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

// Only the caption's place, the mode's buttons and the board's explanation area change.
void TForm1::SetExplaining(bool on) {
    if (!on) ShowRecord(false);
    exercise_->SetExplaining(on);
    InvalidateRect(kModeCaptionRect);
    if (on) OpenRecord();
    ShowModeButtons();
    if (started_) exercise_->Explain(on ? ModeLine() : "");
}

std::string TForm1::ModeLine() {
    return recordNotice_.empty() ? kModeOnLine : std::exchange(recordNotice_, "");
}

void TForm1::ShowModeButtons() {
    const bool shown = started_ && Explaining();
    cmdct->SetVisible(shown);
    cmdjl->SetVisible(shown);
}

void TForm1::OpenRecord() {
    const std::string notice = practice_.Open(std::time(nullptr));
    if (!notice.empty()) recordNotice_ = notice;
}

// Keeping the record may wait on the disk: it runs once the frame is out, and once for all the
// changes made before it runs.
void TForm1::KeepRecordLater() {
    if (keepPending_) return;
    keepPending_ = true;
    Application->AfterFrame([this] {
        keepPending_ = false;
        const std::string failure = practice_.Save();
        if (!failure.empty()) Say(failure);
    });
}

void TForm1::Say(const std::string& text) {
    if (RecordShown())
        record_->Say(practice_.Record(), text);
    else if (started_)
        exercise_->Explain(text);
}

// While the view shows, what acts on the board waits: its buttons are disabled, and the board
// takes no input.
void TForm1::ShowRecord(bool show) {
    if (show == RecordShown()) return;
    if (show) {
        exercise_->LetGo();
        record_->Show(practice_.Record());
    } else {
        record_->Hide();
    }
    for (TPicButton3D* b : {cmdysk, cmdqc, cmdct}) b->SetDisabled(show);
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
    ShowModeButtons();
    // The lesson's background went over the mode's caption: it is painted again over it.
    if (Explaining()) {
        InvalidateRect(kModeCaptionRect);
        exercise_->Explain(ModeLine());
    }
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
    // The mode's commands act only where their buttons show.
    const auto inMode = [this](void (TForm1::*handler)(TObject*), TPicButton3D* button) {
        return [this, handler, button] {
            if (!button->Visible() || button->Disabled()) return false;
            (this->*handler)(button);
            return true;
        };
    };
    Actions = {
        {"导出", kNone, false, cmddc, inMode(&TForm1::cmddcClick, cmddc)},
        {"清除记录", kNone, false, cmdqcjl, inMode(&TForm1::cmdqcjlClick, cmdqcjl)},
        {"元素库", kNone, false, cmdysk, clicks(&TForm1::cmdyskClick, cmdysk)},
        {"出题", kF3, false, cmdct, inMode(&TForm1::cmdctClick, cmdct)},
        {"清除", kNone, false, cmdqc, clicks(&TForm1::cmdqcClick, cmdqc)},
        {"记录", kF4, false, cmdjl, inMode(&TForm1::cmdjlClick, cmdjl)},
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
        // A carried element, held or dragged, takes Esc before full screen does, and so does the
        // record view.
        {"放回", kEscape, false, nullptr,
         [this] {
             if (exercise_ && exercise_->Carrying()) {
                 exercise_->LetGo();
                 return true;
             }
             if (RecordShown()) {
                 ShowRecord(false);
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

// Every control the lesson screen shows in any mode; the mode's own show with ShowModeButtons.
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
void TForm1::cmdctMouseMove(TObject*, TShiftState, int, int) { ShowTip("出一组新题"); }
void TForm1::cmdjlMouseMove(TObject*, TShiftState, int, int) { ShowTip("查看学习记录"); }
void TForm1::cmddcMouseMove(TObject*, TShiftState, int, int) { ShowTip("导出学习记录"); }
void TForm1::cmdqcjlMouseMove(TObject*, TShiftState, int, int) { ShowTip("清除全部记录"); }

void TForm1::cmdyskClick(TObject*) { exercise_->ShowPalette(); }

void TForm1::cmdqcClick(TObject*) { exercise_->Clear(); }

void TForm1::cmdhelpClick(TObject*) { help_.Open(BaseFolder() + "help.CHM", BaseFolder() + "help/index.html"); }

void TForm1::CmdtcClick(TObject*) { Application->Terminate(); }

// The next pair not yet done fills P and Q; with none left, the board says so.
void TForm1::cmdctClick(TObject*) {
    if (const std::optional<ConditionPair> pair = practice_.Next())
        exercise_->Pose(pair->P, pair->Q);
    else
        exercise_->Explain(PracticeOrder::AllDoneText());
}

void TForm1::cmdjlClick(TObject*) { ShowRecord(!RecordShown()); }

void TForm1::cmddcClick(TObject*) { record_->Say(practice_.Record(), practice_.Export(std::time(nullptr))); }

void TForm1::cmdqcjlClick(TObject*) {
    if (!record_->ConfirmClear(practice_.Record())) return;
    practice_.Clear();
    record_->Say(practice_.Record(), RecordView::kCleared);
    KeepRecordLater();
}

// While the record view shows, a press that began on the board before it came does nothing more.
void TForm1::IhuituMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (!RecordShown()) exercise_->Press(Button, X, Y);
}

void TForm1::IhuituMouseMove(TObject*, TShiftState, int X, int Y) {
    if (!RecordShown()) exercise_->Move(X, Y);
}

// The release runs the board click and the palette action itself (Exercise::DropOn).
void TForm1::IhuituMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    if (!RecordShown()) exercise_->Release(Button, X, Y);
}

void TForm1::IhuituClick(TObject*) {
    if (!RecordShown()) exercise_->BoardClick();
}
