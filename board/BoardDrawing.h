#pragma once

#include <string>

struct ExerciseState;
enum class ExplanationTone;

namespace tk {
class TCanvas;
class TImage;
}

// n / 2 rounded to nearest, a half going to the even neighbour.
int Half(int n);

// What the program draws on the board. Each operation reads the state it is given and changes
// nothing but the board's picture and canvas.
void DrawPalette(tk::TImage& board);
void DrawX2Y2(int x, int y, tk::TImage& board);
// How wide DrawX2Y2 draws, in the condition font.
int X2Y2Width(tk::TCanvas& canvas);
void DrawArrow(int x, int y, tk::TImage& board);
void DrawPSide(tk::TImage& board, const ExerciseState& state);
void DrawQSide(tk::TImage& board, const ExerciseState& state);
// The conditions' face: italic, at the palette's size.
void SetConditionFont(tk::TCanvas& canvas);
// For a condition this draws the palette again, which leaves the condition font current.
void SelectElementFont(int element, tk::TImage& board);
void DrawSlots(tk::TImage& board, const ExerciseState& state);
void DrawVerdicts(tk::TImage& board, const ExerciseState& state);

// The explanation of the state, if any, in the explanation area (kExplanationArea), in the lines
// FitExplanation makes of it; nothing is drawn outside the area, and the canvas's font and brush
// are left as they were.
void DrawExplanation(tk::TImage& board, const ExerciseState& state);
// The font explanations are measured and drawn in.
void SelectExplanationFont(tk::TImage& board, ExplanationTone tone);

// An element's caption with its text cell's top-left corner at (x, y), x²=y² included.
void DrawCaption(int element, int x, int y, tk::TImage& board);

// Fills the board with the current brush, then replaces its picture by a fresh load of the
// board background; a failing load leaves the filled old picture.
void ReloadBoard(tk::TImage& board, const std::string& boardPicturePath);
