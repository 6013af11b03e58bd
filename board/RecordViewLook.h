#pragma once

#include "board/BoardGeometry.h"
#include "toolkit/Types.h"

// The record view: a picture of the board's size that lies over the board while it shows, with
// the 8×8 grid of ordered pairs (rows p, columns q), its count and legend on the top row, and a
// footer band of two message lines beside its buttons. Places are in its own pixels, which are
// the board's; both ends included where a BoardArea gives them.

// The frame: a dark outer line, then a teal band, around the inside.
constexpr BoardArea kRecordInside{4, 4, kBoardWidth - 5, kBoardHeight - 5};

// The top row: the title, the count from kRecordCountLeft, the legend's three keys from
// kRecordLegendLeft.
constexpr int kRecordTitleLeft = 14;
constexpr int kRecordTitleTop = 9;
constexpr int kRecordCountLeft = 96;
constexpr int kRecordLegendLeft = 318;
constexpr int kRecordLegendGap = 18;  // between one key's text and the next key's swatch
constexpr int kRecordSwatch = 14;     // a swatch's side

// The grid: the corner and the row headers in the first column; the column headers on two rows,
// every other one on the lower row, so that a wide condition may reach over its neighbours' columns.
constexpr int kRecordGridLeft = 12;
constexpr int kRecordRowHeaderWidth = 96;
constexpr int kRecordCellWidth = 64;
constexpr int kRecordCellHeight = 23;
constexpr int kRecordHeaderTop = 36;
constexpr int kRecordHeaderRowHeight = 22;
constexpr int kRecordCellsTop = kRecordHeaderTop + 2 * kRecordHeaderRowHeight;
constexpr int kRecordCellsLeft = kRecordGridLeft + kRecordRowHeaderWidth;
// The first pixel past the grid's right and bottom edges.
constexpr int kRecordGridRight = kRecordCellsLeft + 8 * kRecordCellWidth;
constexpr int kRecordGridBottom = kRecordCellsTop + 8 * kRecordCellHeight;

// The cell of the pair p, q (conditions), the grid line around it excluded: x, y, width, height.
struct RecordCell {
    int Left, Top, Width, Height;
};
constexpr RecordCell RecordCellOf(int p, int q) {
    return {kRecordCellsLeft + (q - FirstCondition) * kRecordCellWidth + 1,
            kRecordCellsTop + (p - FirstCondition) * kRecordCellHeight + 1, kRecordCellWidth - 1,
            kRecordCellHeight - 1};
}

// The footer band, and the two message lines in it, left of the view's buttons.
constexpr BoardArea kRecordFooter{kRecordInside.Left, 276, kRecordInside.Right, kRecordInside.Bottom};
constexpr BoardArea kRecordMessageArea{14, 282, 446, 325};
constexpr int kRecordMessageFirstTop = 283;
constexpr int kRecordMessageSecondTop = 304;

constexpr tk::TColor kRecordOuterLine = tk::RGB(0, 82, 90);
constexpr tk::TColor kRecordBand = tk::RGB(72, 178, 184);
constexpr tk::TColor kRecordBackground = tk::RGB(245, 252, 252);
// The footer has the colour of the window's band below the board, so that the buttons' pictures,
// drawn for that band, sit in it as they do there.
constexpr tk::TColor kRecordFooterColour = tk::RGB(196, 226, 244);
constexpr tk::TColor kRecordHeaderFill = tk::RGB(226, 240, 244);
constexpr tk::TColor kRecordGridLine = tk::RGB(110, 170, 180);
constexpr tk::TColor kRecordInk = tk::RGB(20, 50, 60);
// The conditions keep the board's black: their ink is the board's.
constexpr tk::TColor kRecordConditionInk = tk::clBlack;
// The cells: done right the first time, done after mistakes, not yet done, and the diagonal,
// which is no pair; the check mark in the done ones.
constexpr tk::TColor kRecordFirstTime = tk::RGB(40, 150, 70);
constexpr tk::TColor kRecordAfterMistakes = tk::RGB(240, 170, 40);
constexpr tk::TColor kRecordNotYet = tk::clWhite;
constexpr tk::TColor kRecordNoPair = kRecordHeaderFill;
constexpr tk::TColor kRecordCheckOnFirstTime = tk::clWhite;
constexpr tk::TColor kRecordCheckAfterMistakes = tk::RGB(70, 40, 0);
