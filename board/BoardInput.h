#pragma once

#include <functional>
#include <string>

#include "toolkit/Types.h"

namespace tk {
class TImage;
}

// Whether element e may be dragged at the current stage.
bool Draggable(int e);

// What the board does with the mouse. The window passes its own board click and palette
// action in, since a release runs both.
void PressOnBoard(tk::TMouseButton button, int X, int Y);
void MoveOnBoard(tk::TImage& board, const std::string& boardPicturePath, int X, int Y);
void ReleaseOnBoard(tk::TImage& board, int X, int Y, const std::function<void()>& boardClick,
                    const std::function<void()>& paletteAction);
void ClickOnBoard(tk::TImage& board);

// The palette button's action: a fresh board with the palette.
void ShowPalette(tk::TImage& board, const std::string& boardPicturePath);

// The clear button's first steps: every slot empty and every line and verdict flag down.
void ClearAnswers();
