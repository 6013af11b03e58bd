#pragma once

#include <array>
#include <functional>
#include <vector>

#include "board/BoardGeometry.h"
#include "toolkit/Types.h"

// Where a finger's or a pen's press on the board is meant. A press that lands near, not on, an
// element that may move now takes the nearest such element within kReach; a press on any entry
// of the board, or nearer to a cell or a button than to every such element, keeps its place.
// Distances are in board pixels, the larger of the two axes, so that an element's target is its
// rectangle grown by the reach on every side.
class FingerReach {
public:
    // On a phone 360 CSS pixels wide the lesson's 640 pixels show at 0.5625 CSS pixels each, and
    // 24 CSS pixels are 42.7 of them. An element's rectangle holds 20 rows (its edges lie
    // outside it); 12 rows more above and below make 44, 24.75 CSS pixels.
    static constexpr int kReach = 12;

    // movable tells which elements may move now; buttons are the window's buttons in board
    // pixels; items is the board table.
    FingerReach(std::function<bool(int)> movable, std::vector<tk::TRect> buttons,
                const std::array<BoardItem, kLastItem + 1>& items = BoardItems);

    // The element a press at (X, Y) is meant for, 0 when the press keeps its place.
    int ElementFor(int X, int Y) const;
    // Where the press is meant to land: the point of that element's rectangle nearest to it, or
    // the press point itself.
    tk::TPoint Aim(int X, int Y) const;

private:
    std::function<bool(int)> movable_;
    std::vector<tk::TRect> buttons_;
    const std::array<BoardItem, kLastItem + 1>& items_;
};
