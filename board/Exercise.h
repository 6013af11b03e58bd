#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/DropCheck.h"
#include "board/ExerciseState.h"
#include "toolkit/Types.h"

namespace tk {
class TImage;
}

// The exercise on the board: its state and the only operations that change it. Each
// operation is one transition of the exercise and rebuilds the board as it needs; a board
// picture that fails to load throws from the reload, and what the transition changed before
// that point stands.
//
// The mouse transitions are made of the steps below them (take up, preview, drop), so that
// another way of driving the board can take an element up, carry it and drop it by the same
// rules.
class Exercise {
public:
    // A press and release no further apart than this, either way, is a click, not a drag.
    static constexpr int kClickSlop = 4;

    // Draws on board, reloading its picture from boardPicturePath; starts from start.
    Exercise(tk::TImage& board, std::string boardPicturePath, const ExerciseState& start = {});

    const ExerciseState& State() const { return state_; }

    // Told of every judged drop, after the board shows it: a verdict or relation judged wrong,
    // a verdict judged right, or the right relation that completes the pair P, Q.
    std::function<void(DropAnswer answer, int P, int Q)> OnAnswer;

    // The palette button (cmdyskClick): a fresh board with the palette; stage 0 becomes 1.
    void ShowPalette();
    // The clear button (cmdqcClick): every slot empty, no lines, no verdicts, stage 1.
    void Clear();

    // The board's mouse events (IhuituMouseDown, IhuituMouseMove, IhuituMouseUp, IhuituClick).
    // A left press on an element takes it up whatever the stage; a move sets the cursor and
    // shows the preview; a release of any button drops there, and a right or middle press
    // during the drag puts the element back instead. A left click on a draggable element keeps
    // it held: it follows the pointer with the buttons up; a left press on another element
    // that may move now takes that one instead, by the same click or drag rule; any other left
    // press carries the held one to that press's release, which drops it by the same rules,
    // and any other press puts it back.
    void Press(tk::TMouseButton button, int X, int Y);
    void Move(int X, int Y);
    void Release(tk::TMouseButton button, int X, int Y);
    // With P and Q both filled, shows both implication lines and moves the stage from 1 to 3.
    void BoardClick();
    // Practice poses the pair p, q (two different conditions): whatever the board held goes, a
    // carried element included, and P and Q are filled as if dropped there, followed by the
    // board click: the palette and both implication lines show, at stage 3.
    void Pose(int p, int q);

    // Whether element e may be dragged at the current stage.
    bool Draggable(int e) const;
    // Records element as carried, grabbed at (grabDX, grabDY) from its rectangle's top-left.
    void TakeUp(int element, int grabDX, int grabDY);
    // When the carried element is draggable, rebuilds the board with it under (X, Y).
    void PreviewAt(int X, int Y);
    // Ends the drag over entry item of the board (0 for none): when the carried element is
    // draggable, the slot takes it if it fits and the board is rebuilt. The drag ends even when
    // the redraw fails. In the mode 讲解 the drop is explained (RemarkOn): in the rebuilt board,
    // or, for an element that may not move now, in the explanation area alone. A draggable
    // element let go over its own place is put back, as by PutBack.
    void DropOn(int item) { Drop(item, true); }
    // Ends the drag without storing anything, as a release over empty board does, but is no
    // drop: it says nothing and leaves what the board says. For Esc, a right press, a press off
    // the board or a press that was cancelled, which has no release.
    void PutBack() { Drop(NoElement, false); }
    // An element that may move now is carried: held with the buttons up, or dragged.
    bool Carrying() const;
    // Puts a carried element back, for a press off the board, Esc or a button pressed by key;
    // nothing when none is carried. The release of a drag then drops nothing.
    void LetGo();

    // What the keyboard reaches on the board now, in reading order: the elements that may be
    // picked up, then, while one is held, the slots of its kind.
    std::vector<int> Reachable() const;
    // Enter or Space on a reachable entry: an element is picked up (replacing one held) and
    // shown at the hand place (kHandCentreX, kHandTop); a slot takes the held element by the
    // release rules. In the mode 讲解, an entry that cannot be taken so (a slot of another kind
    // than the held element's, an element that may not move now) says why, and what is held
    // stays held.
    void Choose(int item);

    // Rebuilds the board as after a drop: a fresh picture with the palette, then the slot
    // contents, the implication lines and the verdicts; the verdicts' stage rule applies.
    void Redraw();

    // The mode 讲解 (ExerciseState::Explaining), which the window switches and shows.
    bool Explaining() const { return state_.Explaining; }
    void SetExplaining(bool on) { state_.Explaining = on; }
    // Says text in the explanation area (empty: nothing), redrawing that area alone; every later
    // rebuild of the board draws it again after the answers, until the clear button or the next
    // drop clears it.
    void Explain(std::string text, ExplanationTone tone = ExplanationTone::Calm);

    // The rules the exercise keeps; see ExerciseState::Violations.
    std::string Violations(bool buttonsReleased) const { return state_.Violations(buttonsReleased); }

private:
    // A fresh board picture; no preview shows on it.
    void Reload();
    // The palette on a fresh board picture; stage 0 becomes 1.
    void Palette();
    void Store(int slot);
    // Ends the drag over item as DropOn does; with dropped false it is a put-back, which says
    // nothing and leaves what the board says.
    void Drop(int item, bool dropped);
    // Slot contents, implication lines and verdicts over whatever the board shows now; the
    // stage rule of the verdicts applies.
    void DrawAnswers();

    tk::TImage& board_;
    std::string boardPicturePath_;
    ExerciseState state_;
    // A left press took an element up here and the pointer has kept within kClickSlop of it.
    bool clickPending_ = false;
    int pressX_ = 0, pressY_ = 0;
    // Where the carried caption was last drawn, while the board shows it.
    std::optional<tk::TPoint> previewAt_;
};
