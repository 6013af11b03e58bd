#pragma once

// The exercise's state, alive for the whole run.
extern int Stage;
extern int DragItem;
extern bool Dragging;
extern int GrabDX;
extern int GrabDY;
extern bool PSideShown;
extern bool QSideShown;
extern bool ForwardCorrect;
extern bool ConverseCorrect;

// Back to the values at program start, board table included.
void ResetExerciseState();
