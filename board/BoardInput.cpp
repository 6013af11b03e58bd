/*
 * Carries out the learner's mouse actions on the board over shared globals: the slots' fill flags
 * and contents, Stage, DragItem, the grab offset and the side and verdict flags. A press takes up
 * an element, and each move reloads the background, draws the carried caption and lays the answers
 * over it. A release files the element into the slot under it when stage and kinds agree, and
 * always ends the drag. ClickOnBoard shows both lines once P and Q are filled.
 */
#include "board/BoardInput.h"

#include "board/BoardDrawing.h"
#include "board/BoardItems.h"
#include "board/ExerciseState.h"
#include "board/Judgement.h"
#include "toolkit/Image.h"

using namespace tk;

namespace {

void Fill(int slot) {
    BoardItems[slot].Filled = true;
    BoardItems[slot].Content = DragItem;
}

// Slot contents, implication lines and verdicts over whatever the board shows now.
void DrawAnswers(TImage& board) {
    DrawSlots(board);
    if (PSideShown) DrawPSide(board);
    if (QSideShown) DrawQSide(board);
    DrawVerdicts(board);
    // Lines and captions are drawn with a clear brush; the solid brush is put back for the next
    // background fill.
    board.Canvas().Brush.Style = bsSolid;
}

void Drop(int s) {
    const int P = BoardItems[SlotP].Content, Q = BoardItems[SlotQ].Content;
    if (s == SlotForward && IsVerdictWord(DragItem)) {
        ForwardCorrect = false;
        ForwardCorrect = VerdictIsRight(SlotForward, DragItem, P, Q);
        Fill(s);
    } else if (s == SlotConverse && IsVerdictWord(DragItem)) {
        ConverseCorrect = false;
        ConverseCorrect = VerdictIsRight(SlotConverse, DragItem, P, Q);
        Fill(s);
    } else if (s == SlotRelation && IsRelationPhrase(DragItem)) {
        Fill(s);
    }
}

}  // namespace

bool Draggable(int e) {
    if (IsCondition(e)) return Stage == 1 || Stage == 2;
    if (IsVerdictWord(e)) return Stage == 3 || Stage == 4;
    if (IsRelationPhrase(e)) return Stage == 5;
    return false;
}

void PressOnBoard(TMouseButton button, int X, int Y) {
    const int i = ItemAt(X, Y);
    // Stage is not checked here. Moves and releases test Draggable, so a press on an element of
    // another stage takes it up but previews and drops nothing.
    if (i >= 1 && i <= 14 && button == mbLeft) {
        DragItem = i;
        GrabDX = X - BoardItems[i].Left;
        GrabDY = Y - BoardItems[i].Top;
        Dragging = true;
    }
}

void MoveOnBoard(TImage& board, const std::string& boardPicturePath, int X, int Y) {
    board.SetCursor(Draggable(ItemAt(X, Y)) ? crHandPoint : crDefault);
    // Without a draggable drag, the board stays as it is and only the cursor follows the element
    // under the pointer.
    if (!Dragging || !Draggable(DragItem)) return;
    ReloadBoard(board, boardPicturePath);
    board.Canvas().Brush.Style = bsClear;
    SelectElementFont(DragItem);
    // Drawn first, so that slot contents, lines and verdicts lie over it.
    DrawCaption(DragItem, X - GrabDX, Y - GrabDY, board);
    DrawAnswers(board);
}

void ReleaseOnBoard(TImage& board, int X, int Y, const std::function<void()>& boardClick,
                    const std::function<void()>& paletteAction) {
    // Whatever happens below, this release ends the drag: a failing redraw must not leave a
    // drag behind that every later move would try to preview again.
    struct EndDrag {
        ~EndDrag() {
            Dragging = false;
            DragItem = 0;
        }
    } endDrag;
    if (!Draggable(DragItem)) return;
    const int s = ItemAt(X, Y);
    if ((s == SlotP || s == SlotQ) && IsCondition(DragItem)) {
        Fill(s);
        // The same condition in both cells keeps only the earlier one: the slot just filled is
        // emptied again, though the drag still ends and the answers are redrawn.
        if (BoardItems[SlotP].Filled && BoardItems[SlotQ].Filled &&
            BoardItems[SlotP].Content == BoardItems[SlotQ].Content)
            BoardItems[s].Filled = false;
        boardClick();
    } else {
        Drop(s);
    }
    paletteAction();
    DrawAnswers(board);
}

void ClickOnBoard(TImage& board) {
    if (!BoardItems[SlotP].Filled || !BoardItems[SlotQ].Filled) return;
    // The stage rises once per side, only the first time that side is shown. With both cells
    // filled, the first click moves stage 1 to 3, and later clicks redraw without changing it.
    if (!PSideShown) ++Stage;
    PSideShown = true;
    DrawPSide(board);
    if (!QSideShown) ++Stage;
    QSideShown = true;
    DrawQSide(board);
}

void ShowPalette(TImage& board, const std::string& boardPicturePath) {
    ReloadBoard(board, boardPicturePath);
    DrawPalette(board);
}

void ClearAnswers() {
    for (int i = SlotP; i <= SlotRelation; ++i) BoardItems[i].Filled = false;
    PSideShown = QSideShown = ForwardCorrect = ConverseCorrect = false;
}
