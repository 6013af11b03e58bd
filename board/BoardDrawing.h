#pragma once

#include <string>

namespace tk {
class TImage;
}

// n / 2 rounded to nearest, a half going to the even neighbour.
int Half(int n);

// The main window's board: the operations that name no board draw on it.
void SetMainBoard(tk::TImage* board);
tk::TImage& MainBoard();

void DrawPalette(tk::TImage& board);
void DrawX2Y2(int x, int y, tk::TImage& board);
void DrawArrow(int x, int y);
void DrawPSide(tk::TImage& board);
void DrawQSide(tk::TImage& board);
void SelectElementFont(int element);
void DrawSlots(tk::TImage& board);
void DrawVerdicts(tk::TImage& board);

// An element's caption with its text cell's top-left corner at (x, y), x²=y² included.
void DrawCaption(int element, int x, int y, tk::TImage& board);

// Fills the board with the current brush, then replaces its picture by a fresh load of the
// board background; a failing load leaves the filled old picture.
void ReloadBoard(tk::TImage& board, const std::string& boardPicturePath);
