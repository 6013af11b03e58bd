#include "board/ExerciseState.h"

#include "board/BoardItems.h"

int Stage = 0;
int DragItem = 0;
bool Dragging = false;
int GrabDX = 0;
int GrabDY = 0;
bool PSideShown = false;
bool QSideShown = false;
bool ForwardCorrect = false;
bool ConverseCorrect = false;

void ResetExerciseState() {
    BoardItems = {};
    Stage = DragItem = GrabDX = GrabDY = 0;
    Dragging = PSideShown = QSideShown = ForwardCorrect = ConverseCorrect = false;
}
