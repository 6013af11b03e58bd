#include "board/Exercise.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "board/BoardDrawing.h"
#include "board/BoardItems.h"
#include "board/DropRemark.h"
#include "board/Judgement.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Image.h"
#include "toolkit/ScopeGuard.h"

using namespace tk;

Exercise::Exercise(TImage& board, std::string boardPicturePath, const ExerciseState& start)
    : board_(board), boardPicturePath_(std::move(boardPicturePath)), state_(start) {}

void Exercise::Reload() {
    previewAt_.reset();
    ReloadBoard(board_, boardPicturePath_);
}

void Exercise::Palette() {
    Reload();
    DrawPalette(board_);
    if (state_.Stage == StageNoPalette) state_.Stage = StagePQ;
}

void Exercise::ShowPalette() {
    Palette();
    DrawExplanation(board_, state_);
}

void Exercise::Clear() {
    for (SlotContent& slot : state_.Slots) slot.Filled = false;
    state_.PSideShown = state_.QSideShown = state_.ForwardCorrect = state_.ConverseCorrect = false;
    state_.Explanation.clear();
    Reload();
    if (state_.Stage != StageNoPalette) ShowPalette();
    state_.Stage = StagePQ;
}

void Exercise::Explain(std::string text, ExplanationTone tone) {
    state_.Explanation = std::move(text);
    state_.Tone = tone;
    // Only the area changes: it is laid bare from the board picture, the part of a carried
    // caption that lay in it comes back, and the text goes over them.
    TBitmap bare;
    bare.LoadFromFile(boardPicturePath_);
    TCanvas& c = board_.Canvas();
    const TFont font = c.Font;
    const TBrush brush = c.Brush;
    const BoardArea& a = kExplanationArea;
    c.SetClip({a.Left, a.Top, a.Right + 1, a.Bottom + 1});
    c.Draw(0, 0, bare);
    if (previewAt_ && Carrying()) {
        c.Brush.Style = bsClear;
        SelectElementFont(state_.DragItem, board_);
        DrawCaption(state_.DragItem, previewAt_->X - state_.GrabDX, previewAt_->Y - state_.GrabDY, board_);
    }
    c.ResetClip();
    c.Font = font;
    c.Brush = brush;
    DrawExplanation(board_, state_);
}

bool Exercise::Draggable(int e) const { return state_.Draggable(e); }

void Exercise::Press(TMouseButton button, int X, int Y) {
    // A right or middle press puts back what is carried, whether held with the buttons up or
    // dragged with the left button down; its release then finds nothing to drop.
    if (button != mbLeft && Carrying()) {
        PutBack();
        return;
    }
    const int i = ItemAt(X, Y);
    const bool takes = IsElement(i) && button == mbLeft;
    if (state_.Held) {
        state_.Held = false;
        // Another element that may move now is taken instead of the held one; any other press
        // carries the held element on as a drag of this press, dropped where it is released.
        if (!takes || i == state_.DragItem || !Draggable(i)) return;
        PutBack();
    }
    if (takes) {
        TakeUp(i, X - BoardItems[i].Left, Y - BoardItems[i].Top);
        clickPending_ = true;
        pressX_ = X;
        pressY_ = Y;
    }
}

void Exercise::TakeUp(int element, int grabDX, int grabDY) {
    state_.DragItem = element;
    state_.GrabDX = grabDX;
    state_.GrabDY = grabDY;
    state_.Dragging = true;
}

void Exercise::Move(int X, int Y) {
    board_.SetCursor(Draggable(ItemAt(X, Y)) ? crHandPoint : crDefault);
    if (std::abs(X - pressX_) > kClickSlop || std::abs(Y - pressY_) > kClickSlop) clickPending_ = false;
    PreviewAt(X, Y);
}

void Exercise::PreviewAt(int X, int Y) {
    if (!state_.Dragging || !Draggable(state_.DragItem)) return;
    Reload();
    previewAt_ = TPoint{X, Y};
    board_.Canvas().Brush.Style = bsClear;
    SelectElementFont(state_.DragItem, board_);
    // Drawn first, so that slot contents, lines and verdicts lie over it.
    DrawCaption(state_.DragItem, X - state_.GrabDX, Y - state_.GrabDY, board_);
    DrawAnswers();
}

void Exercise::Release(TMouseButton button, int X, int Y) {
    const bool click = clickPending_ && button == mbLeft && std::abs(X - pressX_) <= kClickSlop &&
                       std::abs(Y - pressY_) <= kClickSlop;
    clickPending_ = false;
    if (click && Draggable(state_.DragItem)) {
        state_.Held = true;
        PreviewAt(X, Y);
        return;
    }
    DropOn(ItemAt(X, Y));
}

bool Exercise::Carrying() const { return state_.Dragging && Draggable(state_.DragItem); }

void Exercise::LetGo() {
    if (Carrying()) PutBack();
}

std::vector<int> Exercise::Reachable() const {
    std::vector<int> items;
    for (int e = 1; e <= LastElement; ++e)
        if (Draggable(e)) items.push_back(e);
    if (state_.Held)
        for (int s = kFirstSlot; s <= kLastSlot; ++s)
            if (SlotTakes(s, state_.DragItem)) items.push_back(s);
    return items;
}

void Exercise::Choose(int item) {
    if (IsElement(item) && Draggable(item)) {
        const BoardItem& r = BoardItems[std::size_t(item)];
        TakeUp(item, 0, 0);
        state_.Held = true;
        PreviewAt(kHandCentreX - (r.Right - r.Left) / 2, kHandTop);
    } else if (state_.Held && SlotTakes(item, state_.DragItem)) {
        DropOn(item);
    } else if (Explaining()) {
        // What is refused: the element chosen, or for a slot the element held.
        const int refused = IsElement(item) ? item : state_.Held ? state_.DragItem : NoElement;
        const Remark why = RemarkOn(state_, refused, item);
        if (!why.Text.empty()) Explain(why.Text, why.Tone);
    }
}

void Exercise::Store(int slot) {
    state_.Slot(slot).Filled = true;
    state_.Slot(slot).Content = state_.DragItem;
}

void Exercise::Drop(int s, bool dropped) {
    // Whatever happens below, this ends the drag: a failing redraw must not leave a drag
    // behind that every later move would try to preview again.
    const ScopeGuard endDrag([this] {
        state_.Dragging = state_.Held = clickPending_ = false;
        state_.DragItem = NoElement;
    });
    const int e = state_.DragItem;
    const Remark remark = RemarkOn(state_, e, s);
    if (!Draggable(e)) {
        // Nothing moved and the board is not rebuilt: only the explanation area changes.
        if (dropped && Explaining() && !remark.Text.empty()) Explain(remark.Text, remark.Tone);
        return;
    }
    const DropAnswer answer = AnswerOf(state_, e, s);
    const int P = state_.P(), Q = state_.Q();
    // A put-back, by a key or a press or over the element's own place, leaves what the board
    // says. A drop is said by the rebuild below, so that it still costs one board.
    if (dropped && s != e) {
        state_.Explanation.clear();
        if (Explaining()) {
            state_.Explanation = remark.Text;
            state_.Tone = remark.Tone;
        }
    }
    if ((s == SlotP || s == SlotQ) && IsCondition(e)) {
        Store(s);
        const SlotContent &p = state_.Slot(SlotP), &q = state_.Slot(SlotQ);
        // P and Q may not hold the same condition.
        if (p.Filled && q.Filled && p.Content == q.Content) state_.Slot(s).Filled = false;
        BoardClick();
    } else if ((s == SlotForward || s == SlotConverse) && IsVerdictWord(e)) {
        bool& correct = s == SlotForward ? state_.ForwardCorrect : state_.ConverseCorrect;
        correct = VerdictIsRight(s, e, state_.P(), state_.Q());
        Store(s);
    } else if (s == SlotRelation && IsRelationPhrase(e)) {
        Store(s);
    }
    // The answer stands even when the board fails to show it.
    const auto tell = [&] {
        if (answer != DropAnswer::None && OnAnswer) OnAnswer(answer, P, Q);
    };
    try {
        Redraw();
    } catch (...) {
        tell();
        throw;
    }
    tell();
}

void Exercise::Redraw() {
    Palette();
    DrawAnswers();
}

void Exercise::BoardClick() {
    if (!state_.Slot(SlotP).Filled || !state_.Slot(SlotQ).Filled) return;
    // One stage for each side newly shown; the two sides are only ever shown together.
    if (!state_.PSideShown) ++state_.Stage;
    state_.PSideShown = true;
    DrawPSide(board_, state_);
    if (!state_.QSideShown) ++state_.Stage;
    state_.QSideShown = true;
    DrawQSide(board_, state_);
}

void Exercise::Pose(int p, int q) {
    if (!IsCondition(p) || !IsCondition(q) || p == q) throw std::invalid_argument("not a pair of conditions");
    state_.Dragging = state_.Held = clickPending_ = false;
    state_.DragItem = NoElement;
    for (SlotContent& slot : state_.Slots) slot.Filled = false;
    state_.PSideShown = state_.QSideShown = state_.ForwardCorrect = state_.ConverseCorrect = false;
    state_.Explanation.clear();
    state_.Stage = StagePQ;
    state_.Slot(SlotP) = {true, p};
    state_.Slot(SlotQ) = {true, q};
    BoardClick();
    Redraw();
}

void Exercise::DrawAnswers() {
    DrawSlots(board_, state_);
    if (state_.PSideShown) DrawPSide(board_, state_);
    if (state_.QSideShown) DrawQSide(board_, state_);
    DrawVerdicts(board_, state_);
    DrawExplanation(board_, state_);
    if (state_.ForwardCorrect && state_.ConverseCorrect) state_.Stage = StageRelation;
    board_.Canvas().Brush.Style = bsSolid;
}
