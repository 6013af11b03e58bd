#pragma once

#include "board/BoardGeometry.h"
#include "tools/picgen/Raster.h"
#include "tools/picgen/TextPainter.h"

namespace picgen {

// Draws the lesson board: the teal table frame, the empty work area, the panel of the six
// verdict and relation words, the header captions and the five empty answer cells.
class BoardPainter {
public:
    static constexpr int kWidth = kBoardWidth;
    static constexpr int kHeight = kBoardHeight;

    explicit BoardPainter(const TextPainter& text) : text_(text) {}

    // Paints the whole board; throws if a word would leave the place where it is picked up.
    void Paint(Raster& board) const;

private:
    void PaintCells(Raster& board) const;
    void PaintFrame(Raster& board) const;
    void PaintPanel(Raster& board) const;
    void PaintHeader(Raster& board) const;
    // Draws the implication arrow outline with its bounding box's top-left corner at (x, y).
    void DrawArrow(const Raster& board, int x, int y) const;
    // Draws one letter of the header in the italic serif face and returns the pen's advance.
    double DrawLetter(const Raster& board, const char* letter, double x, int baseline) const;
    double DrawChinese(const Raster& board, const char* text, double x, int baseline) const;

    const TextPainter& text_;
};

}  // namespace picgen
