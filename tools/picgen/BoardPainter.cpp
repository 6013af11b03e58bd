#include "tools/picgen/BoardPainter.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "toolkit/FocusRing.h"
#include "toolkit/text/CairoSave.h"

namespace picgen {

namespace {

const Rgb kBlack = MakeRgb(0, 0, 0);
const Rgb kWorkAreaColour = MakeRgb(245, 252, 252);
const Rgb kHeaderCell = MakeRgb(236, 246, 248);
const Rgb kAnswerCell = MakeRgb(252, 253, 251);
const Rgb kPanelLeft = MakeRgb(100, 180, 205);
const Rgb kPanelRight = MakeRgb(175, 215, 237);

// The frame's bevel across a line: dark at the outer side, light in the middle, mid-teal
// at the inner side. Lines cut by the picture's edge keep both ends and lose middle rows.
Rgb BevelColour(int offset, int thickness) {
    if (offset == 0) return MakeRgb(0, 82, 90);
    if (offset == thickness - 1) return MakeRgb(10, 138, 146);
    const int fromMiddle = std::abs(2 * offset - (thickness - 1));
    return fromMiddle <= 1 ? MakeRgb(140, 214, 216) : MakeRgb(72, 178, 184);
}

// A horizontal frame line over columns x0..x1; `outerAtTop` says which side is dark.
void HorizontalLine(Raster& board, int x0, int x1, int y0, int y1, bool outerAtTop) {
    const int thickness = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y) {
        const int offset = outerAtTop ? y - y0 : y1 - y;
        board.FillRect(x0, y, x1, y, BevelColour(offset, thickness));
    }
}

void VerticalLine(Raster& board, int x0, int x1, int y0, int y1, bool outerAtLeft) {
    const int thickness = x1 - x0 + 1;
    for (int x = x0; x <= x1; ++x) {
        const int offset = outerAtLeft ? x - x0 : x1 - x;
        board.FillRect(x, y0, x, y1, BevelColour(offset, thickness));
    }
}

constexpr int kLabelLeft = 432;
constexpr int kColonRight = 454;

struct PanelLine {
    const char* label;
    // The element whose caption the line shows, inside that element's hit rectangle.
    int element;
    // Where the word's ink goes, both ends included.
    int inkLeft, inkRight, inkTop, inkBottom;
    // The label's first ink column and the colon's last: left of the focus ring that surrounds
    // the word's rectangle, so that the ring never covers them.
    int labelLeft = kLabelLeft;
    int colonRight = kColonRight;
    // The width the word's ink would have at the panel's size when that is wider than its
    // place: the word is drawn at that size, then narrowed into the place.
    int fullWidth = 0;
};

// The rectangle of 必要非充分条件 starts further left than the others, so its label stands
// further left; the rectangle of 充分非必要条件 is narrower than the phrase at the panel's size
// (112 pixels, as 必要非充分条件 has), so that phrase is drawn narrower at the same height.
constexpr PanelLine kPanel[6] = {
    {"M", VerdictTrue, 468, 514, 15, 29},
    {"N", VerdictFalse, 465, 512, 45, 59},
    {"O", RelationNecessary, 446, 557, 75, 89, 418, 438},
    {"R", RelationSufficient, 465, 558, 105, 119, kLabelLeft, kColonRight, 112},
    {"S", RelationBoth, 461, 524, 135, 149, kLabelLeft, 452},
    {"T", RelationNeither, 462, 623, 165, 179, kLabelLeft, 452},
};

FontSpec WordFont() { return {"Noto Sans CJK SC", 16, true, false}; }
FontSpec LabelFont() { return {"Liberation Serif", 18, false, false}; }
FontSpec LetterFont() { return {"Liberation Serif", 19, false, true}; }

}  // namespace

void BoardPainter::Paint(Raster& board) const {
    if (board.Width() != kWidth || board.Height() != kHeight) throw std::invalid_argument("board has the wrong size");
    PaintCells(board);
    PaintFrame(board);
    PaintPanel(board);
    PaintHeader(board);
}

void BoardPainter::PaintCells(Raster& board) const {
    const BoardArea& work = kWorkArea;
    const BoardArea& panel = kPanelArea;
    board.FillRect(work.Left, work.Top, work.Right, work.Bottom, kWorkAreaColour);
    for (int x = panel.Left; x <= panel.Right; ++x)
        board.FillRect(x, panel.Top, x, panel.Bottom,
                       Mix(kPanelLeft, kPanelRight, double(x - panel.Left) / (panel.Right - panel.Left)));
    for (const CellColumns& cell : kCellColumns) {
        board.FillRect(cell.Left, kHeaderCellTop, cell.Right, kHeaderCellBottom, kHeaderCell);
        board.FillRect(cell.Left, kAnswerCellTop, cell.Right, kAnswerCellBottom, kAnswerCell);
    }
}

void BoardPainter::PaintFrame(Raster& board) const {
    // The lines fill the gaps between the areas and the cells, and the picture's edges.
    VerticalLine(board, kWorkArea.Right + 1, kPanelArea.Left - 1, kWorkArea.Top, kWorkArea.Bottom, true);
    for (int i = 1; i < kSlotCount; ++i)
        VerticalLine(board, kCellColumns[i - 1].Right + 1, kCellColumns[i].Left - 1, kHeaderCellTop, kAnswerCellBottom,
                     true);
    HorizontalLine(board, 0, kWidth - 1, kWorkArea.Bottom + 1, kHeaderCellTop - 1, true);
    HorizontalLine(board, 0, kWidth - 1, kHeaderCellBottom + 1, kAnswerCellTop - 1, true);
    HorizontalLine(board, 0, kWidth - 1, 0, kWorkArea.Top - 1, true);
    HorizontalLine(board, 0, kWidth - 1, kAnswerCellBottom + 1, kHeight - 1, false);
    VerticalLine(board, 0, kCellColumns.front().Left - 1, 0, kHeight - 1, true);
    VerticalLine(board, kCellColumns.back().Right + 1, kWidth - 1, 0, kHeight - 1, false);
}

void BoardPainter::PaintPanel(Raster& board) const {
    board.SetSource(kBlack);
    const FontSpec colonFont = WordFont();
    const InkBox colonInk = text_.Ink(colonFont, "：");
    for (const PanelLine& line : kPanel) {
        const BoardItem& hit = BoardItems[line.element];
        const char* word = hit.Caption;
        const int width = line.inkRight - line.inkLeft + 1;
        const int height = line.inkBottom - line.inkTop + 1;
        const FontSpec font = line.fullWidth > width
                                  ? text_.NarrowInk(text_.FitInk(WordFont(), word, line.fullWidth, height), word, width)
                                  : text_.FitInk(WordFont(), word, width, height);
        const InkBox ink = text_.Ink(font, word);
        const int penX = line.inkLeft - ink.left;
        const int baseline = line.inkTop - ink.top;

        // A word is only ever picked up inside its hit rectangle, so all its ink must lie there.
        if (!hit.Holds(penX + ink.left, baseline + ink.top) || !hit.Holds(penX + ink.right, baseline + ink.bottom))
            throw std::runtime_error(std::string("the word ") + word + " does not fit its hit rectangle");
        text_.Draw(board, font, word, penX, baseline);

        const InkBox labelInk = text_.Ink(LabelFont(), line.label);
        const int colonX = line.colonRight - colonInk.right;
        if (colonX + colonInk.right >= hit.Left - tk::FocusRing::Reach() || line.labelLeft < kPanelArea.Left)
            throw std::runtime_error(std::string("the label of ") + word + " is not clear of the word's focus ring");
        text_.Draw(board, LabelFont(), line.label, line.labelLeft - labelInk.left, baseline);
        text_.Draw(board, colonFont, "：", colonX, baseline);
    }
}

void BoardPainter::DrawArrow(const Raster& board, int x, int y) const {
    cairo_t* cr = board.Cr();
    const CairoSave saved(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1);
    // Half-pixel offsets put each one-pixel line on a single row or column.
    const double points[][2] = {{0, 3}, {10, 3}, {10, 0}, {22, 5}, {10, 10}, {10, 7}, {0, 7}};
    cairo_move_to(cr, x + points[0][0] + 0.5, y + points[0][1] + 0.5);
    for (const auto& p : points) cairo_line_to(cr, x + p[0] + 0.5, y + p[1] + 0.5);
    cairo_close_path(cr);
    cairo_stroke(cr);
}

double BoardPainter::DrawLetter(const Raster& board, const char* letter, double x, int baseline) const {
    text_.Draw(board, LetterFont(), letter, std::round(x), baseline);
    return text_.Advance(LetterFont(), letter);
}

double BoardPainter::DrawChinese(const Raster& board, const char* text, double x, int baseline) const {
    text_.Draw(board, WordFont(), text, std::round(x), baseline);
    return text_.Advance(WordFont(), text);
}

void BoardPainter::PaintHeader(Raster& board) const {
    board.SetSource(kBlack);
    const int baseline = 255;

    // The letters over P and Q stand at fixed columns, near the middle of their cells.
    struct Placed { const char* letter; int inkLeft, inkRight; };
    for (const Placed& p : {Placed{"p", 34, 42}, Placed{"q", 124, 131}}) {
        const FontSpec font = text_.FitInk(LetterFont(), p.letter, p.inkRight - p.inkLeft + 1, 0);
        const InkBox ink = text_.Ink(font, p.letter);
        text_.Draw(board, font, p.letter, p.inkLeft - ink.left, baseline);
    }

    // The implication captions, each as letter, arrow, letter and the request to judge.
    const char* letters[2][2] = {{"p", "q"}, {"q", "p"}};
    for (int i = 0; i < 2; ++i) {
        double x = CellOf(SlotForward + i).Left + 5;
        x += DrawLetter(board, letters[i][0], x, baseline) + 2;
        DrawArrow(board, static_cast<int>(std::lround(x)), baseline - 11);
        x += 23 + 3;
        x += DrawLetter(board, letters[i][1], x, baseline);
        DrawChinese(board, "（判断真假）", x, baseline);
    }

    double x = CellOf(SlotRelation).Left + 5;
    x += DrawLetter(board, "p", x, baseline) + 1;
    x += DrawChinese(board, "是", x, baseline) + 1;
    x += DrawLetter(board, "q", x, baseline) + 1;
    DrawChinese(board, "的什么条件?", x, baseline);
}

}  // namespace picgen
