/*
 * Paints the record view onto a TImage canvas and fits its footer message. DrawRecord runs in a
 * fixed order: the frame fills the whole picture, then the top row, the header fills, the cells
 * with the grid lines over them, and last the message clipped to its area. The three LegendKey
 * entries serve both the swatches and the cells, so a cell's colour and check match its key. The
 * text helpers set a clear brush, since each fill leaves it solid.
 */
#include "board/RecordDrawing.h"

#include <array>

#include "board/BoardDrawing.h"
#include "board/BoardFaces.h"
#include "board/ExplanationLines.h"
#include "board/PracticeRecord.h"
#include "board/RecordViewLook.h"
#include "toolkit/Image.h"

using namespace tk;

namespace {

const std::string kTitle = "学习记录";
const std::string kCountLead = "已完成 ";
const std::string kCountTail = "/" + std::to_string(kPairCount);
const std::string kEllipsis = "…";
struct LegendKey {
    const char* text;
    TColor fill;
    TColor check;  // the fill for none
};
constexpr LegendKey kLegend[] = {{"一次做对", kRecordFirstTime, kRecordCheckOnFirstTime},
                                 {"做错后做对", kRecordAfterMistakes, kRecordCheckAfterMistakes},
                                 {"还没做", kRecordNotYet, kRecordNotYet}};

// UTF-8 continuation bytes have the form 10xxxxxx and every other byte begins a character, so the
// cuts below never split one.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The text cut to width with an ellipsis where it was cut: its end dropped, or its start.
std::string CutToWidth(TCanvas& c, std::string text, int width, bool keepEnd) {
    // Each round drops one whole character, from the front when the end is kept and from the back
    // otherwise, then measures what is left with the ellipsis added; once no character is left,
    // the ellipsis alone is returned.
    if (c.TextWidth(text) <= width) return text;
    while (!text.empty()) {
        if (keepEnd) {
            std::size_t next = 1;
            while (next < text.size() && !StartsCharacter(text[next])) ++next;
            text.erase(0, next);
        } else {
            std::size_t last = text.size() - 1;
            while (last > 0 && !StartsCharacter(text[last])) --last;
            text.erase(last);
        }
        const std::string cut = keepEnd ? kEllipsis + text : text + kEllipsis;
        if (c.TextWidth(cut) <= width) return cut;
    }
    return kEllipsis;
}

void Fill(TCanvas& c, int left, int top, int right, int bottom, TColor colour) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = colour;
    c.FillRect({left, top, right, bottom});
}

void Line(TCanvas& c, int x0, int y0, int x1, int y1, TColor colour) {
    c.Pen.Color = colour;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

void SetChineseFace(TCanvas& c, int size, bool bold) {
    c.Font.Name = kElementFace;
    c.Font.Size = size;
    c.Font.Style = bold ? unsigned(fsBold) : 0u;
    c.Font.Color = kRecordInk;
    c.Brush.Style = bsClear;
}

// A check mark two pixels thick in a box of the given size at (x, y).
void Check(TCanvas& c, int x, int y, int size, TColor colour) {
    for (int t = 0; t < 2; ++t) {
        // Two strokes, each drawn twice one pixel apart vertically; for size 14 they run from
        // (x+2, y+7) to (x+5, y+11) and on to (x+12, y+1).
        Line(c, x + size / 5, y + size / 2 + t, x + size * 2 / 5, y + size * 4 / 5 + t, colour);
        Line(c, x + size * 2 / 5, y + size * 4 / 5 + t, x + size * 4 / 5 + 1, y + size / 5 + t - 1, colour);
    }
}

// A swatch or cell: its fill, a check mark when it stands for a done pair.
void Mark(TCanvas& c, int x, int y, int width, int height, const LegendKey& look) {
    Fill(c, x, y, x + width, y + height, look.fill);
    // The not-yet key's check colour equals its fill, so it gets no mark; the mark sits in a
    // height-wide square centred across the width, (63 − 22) / 2 = 20 pixels in for a grid cell.
    if (look.check != look.fill) Check(c, x + (width - height) / 2, y, height, look.check);
}

void DrawFrame(TCanvas& c) {
    // Fill's right and bottom lie one past what it paints, hence the +1 on each inclusive
    // BoardArea; the outer line is the one-pixel edge that the band's fill leaves.
    Fill(c, 0, 0, kBoardWidth, kBoardHeight, kRecordOuterLine);
    Fill(c, 1, 1, kBoardWidth - 1, kBoardHeight - 1, kRecordBand);
    const BoardArea& in = kRecordInside;
    Fill(c, in.Left, in.Top, in.Right + 1, in.Bottom + 1, kRecordBackground);
    const BoardArea& f = kRecordFooter;
    Fill(c, f.Left, f.Top, f.Right + 1, f.Bottom + 1, kRecordFooterColour);
    Line(c, f.Left, f.Top, f.Right + 1, f.Top, kRecordGridLine);
}

void DrawTopRow(TCanvas& c, int done) {
    SetChineseFace(c, 12, true);
    c.TextOut(kRecordTitleLeft, kRecordTitleTop, kTitle);
    SetChineseFace(c, 12, false);
    // Piece by piece, so that the page's baked text holds ten digits rather than 57 counts.
    int x = kRecordCountLeft;
    const std::string count = std::to_string(done);
    // Step 0 writes the lead and each later step one digit, each placed after the measured width
    // of the last; 12 is drawn as 已完成 , 1, 2, then /56.
    for (std::size_t i = 0; i <= count.size(); ++i) {
        const std::string piece = i == 0 ? kCountLead : count.substr(i - 1, 1);
        c.TextOut(x, kRecordTitleTop, piece);
        x += c.TextWidth(piece);
    }
    c.TextOut(x, kRecordTitleTop, kCountTail);
    SetChineseFace(c, 11, false);
    x = kRecordLegendLeft;
    const int swatchTop = kRecordTitleTop + 3;
    for (const LegendKey& key : kLegend) {
        Mark(c, x, swatchTop, kRecordSwatch, kRecordSwatch, key);
        // The outline runs one pixel outside the swatch on the left and top, and at x +
        // kRecordSwatch on the right and bottom, just past the filled square.
        c.Pen.Color = kRecordGridLine;
        c.MoveTo(x - 1, swatchTop - 1);
        c.LineTo(x + kRecordSwatch, swatchTop - 1);
        c.LineTo(x + kRecordSwatch, swatchTop + kRecordSwatch);
        c.LineTo(x - 1, swatchTop + kRecordSwatch);
        c.LineTo(x - 1, swatchTop - 1);
        x += kRecordSwatch + 5;
        // The font is set again because Mark's fill left the brush solid, which would paint behind
        // the key's text.
        SetChineseFace(c, 11, false);
        c.TextOut(x, kRecordTitleTop + 1, key.text);
        x += c.TextWidth(key.text) + kRecordLegendGap;
    }
}

// A condition's caption centred on x, its text cell's top at y.
void DrawConditionAt(TImage& view, int element, int centreX, int top) {
    TCanvas& c = view.Canvas();
    SetConditionFont(c);
    c.Font.Color = kRecordConditionInk;
    c.Brush.Style = bsClear;
    const int width =
        element == ConditionSquares ? X2Y2Width(c) : c.TextWidth(BoardItems[std::size_t(element)].Caption);
    DrawCaption(element, centreX - Half(width), top, view);
}

void DrawHeaders(TImage& view) {
    TCanvas& c = view.Canvas();
    Fill(c, kRecordGridLeft, kRecordHeaderTop, kRecordGridRight + 1, kRecordCellsTop, kRecordHeaderFill);
    Fill(c, kRecordGridLeft, kRecordCellsTop, kRecordCellsLeft, kRecordGridBottom + 1, kRecordHeaderFill);
    // The corner: a diagonal, q above it to the right, p below it to the left.
    Line(c, kRecordGridLeft, kRecordHeaderTop, kRecordCellsLeft, kRecordCellsTop, kRecordGridLine);
    SetConditionFont(c);
    c.Font.Color = kRecordConditionInk;
    c.Brush.Style = bsClear;
    c.TextOut(kRecordCellsLeft - 22, kRecordHeaderTop + 1, "q");
    c.TextOut(kRecordGridLeft + 10, kRecordCellsTop - 23, "p");
    for (int e = FirstCondition; e <= LastCondition; ++e) {
        const int i = e - FirstCondition;
        DrawConditionAt(view, e, kRecordCellsLeft + i * kRecordCellWidth + kRecordCellWidth / 2,
                        kRecordHeaderTop + (i % 2) * kRecordHeaderRowHeight);
        DrawConditionAt(view, e, kRecordGridLeft + kRecordRowHeaderWidth / 2, kRecordCellsTop + i * kRecordCellHeight);
    }
}

void DrawCells(TCanvas& c, const PracticeRecord& record) {
    for (int p = FirstCondition; p <= LastCondition; ++p)
        for (int q = FirstCondition; q <= LastCondition; ++q) {
            const RecordCell cell = RecordCellOf(p, q);
            if (p == q) {
                Fill(c, cell.Left, cell.Top, cell.Left + cell.Width, cell.Top + cell.Height, kRecordNoPair);
                continue;
            }
            const PairRecord& r = record.Of(p, q);
            Mark(c, cell.Left, cell.Top, cell.Width, cell.Height,
                 kLegend[r.FirstTimeRight() ? 0 : r.Done ? 1 : 2]);
        }
    // The grid's lines, the header's lower edge and the row headers' right edge among them. The
    // column headers have none between them: each may reach over its neighbours' columns.
    for (int i = 0; i <= 8; ++i) {
        const int x = kRecordCellsLeft + i * kRecordCellWidth;
        // Only the outermost verticals, at i 0 and 8, rise through the header rows; the horizontal
        // at i 0 is the header's lower edge and at i 8 the grid's bottom.
        Line(c, x, i == 0 || i == 8 ? kRecordHeaderTop : kRecordCellsTop, x, kRecordGridBottom + 1, kRecordGridLine);
        const int y = kRecordCellsTop + i * kRecordCellHeight;
        Line(c, kRecordGridLeft, y, kRecordGridRight + 1, y, kRecordGridLine);
    }
    Line(c, kRecordGridLeft, kRecordHeaderTop, kRecordGridRight + 1, kRecordHeaderTop, kRecordGridLine);
    Line(c, kRecordGridLeft, kRecordHeaderTop, kRecordGridLeft, kRecordGridBottom + 1, kRecordGridLine);
}

void DrawMessage(TCanvas& c, const std::string& message) {
    if (message.empty()) return;
    SelectRecordMessageFont(c);
    const BoardArea& a = kRecordMessageArea;
    const std::array<std::string, 2> lines = FitRecordMessage(c, message);
    // The clip keeps overlong text inside the message area, off the rest of the footer.
    c.SetClip({a.Left, a.Top, a.Right + 1, a.Bottom + 1});
    c.TextOut(a.Left, kRecordMessageFirstTop, lines[0]);
    if (!lines[1].empty()) c.TextOut(a.Left, kRecordMessageSecondTop, lines[1]);
    c.ResetClip();
}

}  // namespace

// The board's explanations' font.
void SelectRecordMessageFont(TCanvas& c) {
    SetChineseFace(c, kExplanationSize, false);
    c.Font.Color = kExplanationCalm;
}

std::array<std::string, 2> FitRecordMessage(TCanvas& c, const std::string& message) {
    // Area ends are inclusive: 446 − 14 + 1 = 433 pixels.
    const int width = kRecordMessageArea.Right - kRecordMessageArea.Left + 1;
    // Only the first line break parts the message; any later one stays in the second part.
    const std::size_t brk = message.find('\n');
    if (brk == std::string::npos) return FitExplanation(c, message, width);
    return {CutToWidth(c, message.substr(0, brk), width, false), CutToWidth(c, message.substr(brk + 1), width, true)};
}

// The same three pieces DrawTopRow draws, joined, so this text matches the drawn count.
std::string DoneCountText(int done) { return kCountLead + std::to_string(done) + kCountTail; }

void DrawRecord(TImage& view, const PracticeRecord& record, const std::string& message) {
    TCanvas& c = view.Canvas();
    DrawFrame(c);
    DrawTopRow(c, record.DoneCount());
    DrawHeaders(view);
    DrawCells(c, record);
    DrawMessage(c, message);
    // Leaves the brush solid again after the clear brush the text helpers set.
    c.Brush.Style = bsSolid;
}
