#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/HelpViewer.h"
#include "app/ProgramConfig.h"
#include "app/ReaderFacts.h"
#include "app/RecordView.h"
#include "board/Exercise.h"
#include "board/Practice.h"
#include "controls/PicButton3D.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/JpegImage.h"

// The lesson's main window. The controls keep the short names of the lesson's design:
class TForm1 : public tk::TForm {
public:
    explicit TForm1(ProgramConfig config);

    tk::TImage* Ihuitu;    // 绘图, drawing: the board the exercise is worked on
    tk::TImage* Iwenzi;    // 文字, text: a strip at the bottom left that never holds anything
    tk::TImage* tishi;     // 提示, tip: the strip that names the button under the pointer
    TPicButton3D* cmdysk;  // 元素库, element library: shows the palette of conditions
    TPicButton3D* cmdhelp; // 帮助, help: opens the help file
    TPicButton3D* Cmdtc;   // 退出, quit: ends the program
    TPicButton3D* cmdqc;   // 清除, clear: starts the exercise again
    // Shown in the mode 讲解 only:
    TPicButton3D* cmdct;   // 出题, pose: fills P and Q with a pair not yet done
    TPicButton3D* cmdjl;   // 记录, record: shows and hides the record view
    tk::TImage* Ijilu;     // 记录: the record view, over the board
    TPicButton3D* cmddc;   // 导出, export: hands the record out as a table, in the view
    TPicButton3D* cmdqcjl; // 清除记录, clear record: empties the record, in the view

    // The exercise on the board, made by FormCreate; the board's and the palette and clear
    // buttons' handlers drive it.
    Exercise& BoardExercise() { return *exercise_; }
    // The folder of the data files, with its trailing separator.
    const std::string& BaseFolder() const { return config_.baseFolder; }
    // True once the first click has shown the lesson screen.
    bool Started() const { return started_; }
    // The mode 讲解, kept by the exercise; the caption in the title band shows it is on, and in
    // the lesson the board says so when it comes on.
    bool Explaining() const { return exercise_ && exercise_->Explaining(); }
    void SetExplaining(bool on);
    // The words the tip strip shows; empty until the first tip.
    std::string TipText;
    // The pupil's practice in the mode: the record and the order of the pairs posed.
    const Practice& PupilPractice() const { return practice_; }
    // The record view shows; the board takes no input meanwhile.
    bool RecordShown() const { return record_ && record_->Shown(); }
    const RecordView& RecordPanel() const { return *record_; }

    void FormCreate(tk::TObject* Sender);
    void FormClick(tk::TObject* Sender);
    void FormPaint(tk::TObject* Sender);
    void IhuituMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void IhuituMouseDown(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);
    void IhuituMouseUp(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);
    void cmdyskClick(tk::TObject* Sender);
    void CmdtcClick(tk::TObject* Sender);
    void cmdqcClick(tk::TObject* Sender);
    void cmdhelpClick(tk::TObject* Sender);
    void cmdctClick(tk::TObject* Sender);
    void cmdjlClick(tk::TObject* Sender);
    void cmddcClick(tk::TObject* Sender);
    void cmdqcjlClick(tk::TObject* Sender);
    void cmdyskMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void cmdqcMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void cmdhelpMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void CmdtcMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void cmdctMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void cmdjlMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void cmddcMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void cmdqcjlMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    void IhuituClick(tk::TObject* Sender);
    void FormMouseMove(tk::TObject* Sender, tk::TShiftState Shift, int X, int Y);
    // Where a finger's or a pen's press is meant: near an element that may move now, on it.
    tk::TPoint FormAim(tk::TObject* Sender, tk::TPoint At);
    // Every press that does not reach the board: the form's surface, the buttons, the strips.
    void OffBoardMouseDown(tk::TObject* Sender, tk::TMouseButton Button, tk::TShiftState Shift, int X, int Y);

private:
    void BuildLayout();
    // The window's commands, which its buttons' clicks and its keys run alike.
    void BuildActions();
    void DrawModeCaption();
    // What the pupil has seen happen since the last time, for a screen reader (Narration).
    std::string Narrate();
    // The mode's buttons show in the lesson while the mode is on.
    void ShowModeButtons();
    // Reads the kept record the first time the mode is on; what it has to say waits for the lesson.
    void OpenRecord();
    // What the board says as the mode shows in the lesson: what the kept record's reading had to
    // say, once, else that the mode is on.
    std::string ModeLine();
    // The record changed: it is kept once the frame showing the change is out.
    void KeepRecordLater();
    // Tells the pupil text: in the record view while it shows, else on the board.
    void Say(const std::string& text);
    void ShowRecord(bool show);

    const ProgramConfig config_;
    // The full-window background: the title picture until the first click, then the lesson's.
    std::unique_ptr<tk::TJPEGImage> BackgroundJpeg;
    bool started_ = false;
    std::unique_ptr<Exercise> exercise_;
    Practice practice_;
    std::optional<RecordView> record_;  // made with the controls it shows
    // What the kept record's reading had to say, until the lesson shows it.
    std::string recordNotice_;
    bool keepPending_ = false;
    HelpViewer help_;
    // What a screen reader was last told of: the board, the tip strip and the start's prompt.
    ExerciseState told_;
    std::string tipTold_;
    bool startTold_ = false;
    ReaderFacts readerFacts_;
};

// The main window, where the application stores it; operations that are not the window's
// methods reach it through this.
extern TForm1* Form1;

void ShowControls();
void ShowTip(const std::string& text);
