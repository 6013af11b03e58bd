/*
 * Draws everything the board shows over its background picture, all through the canvas of one
 * TImage: the palette, x²=y² with raised small digits, the two implication lines, the cells'
 * answers, the red judgements and the explanation. Fonts are canvas state, so each operation sets
 * the face it needs, and several leave it set for the next. The x²=y² helpers restore size 14, and
 * SelectElementFont picks the face a slot's content or a dragged element is measured in. Captions
 * and joined texts are kept in static strings, so a drag move, which redraws all of this, builds
 * no new text.
 */
#include "board/BoardDrawing.h"

#include <array>
#include <cmath>
#include <optional>

#include "board/BoardFaces.h"
#include "board/BoardGeometry.h"
#include "board/BoardWords.h"
#include "board/ExerciseState.h"
#include "board/ExplanationLines.h"
#include "board/Judgement.h"
#include "toolkit/Image.h"

using namespace tk;

namespace {

// Texts are made once: a drag move measures and draws them many times and allocates nothing.
const std::string kPaletteFirstLine = "x=y , x=0 , y=0 , x>3 , xy=0 ";
const std::string kPaletteSecondLine = "x>-1 , x=0或y=0 , ";

void SetBoldFace(TCanvas& c, int size) {
    // Italic is cleared before bold is set, because the condition font leaves italic on.
    c.Font.Style = (c.Font.Style & ~unsigned(fsItalic)) | fsBold;
    c.Font.Size = size;
    c.Font.Name = kElementFace;
}

const std::string& CaptionOf(int element) {
    // The array is built from the constant board table on the first call. Element must be an index
    // within it, 0..19.
    static const auto captions = [] {
        std::array<std::string, BoardItems.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = BoardItems[i].Caption;
        return all;
    }();
    return captions[std::size_t(element)];
}

// Two texts joined, in storage kept from call to call.
const std::string& Joined(const std::string& first, const std::string& second) {
    // The returned reference is overwritten by the next call, so callers measure it at once.
    static std::string joined;
    return joined.assign(first).append(second);
}

// Both implication lines hold both captions and 25 pixels for the arrow, centred by that width.
struct Lines {
    // wP and wQ are the captions' widths; x17 and x18 are where the forward line (slot 17) and the
    // converse line (slot 18) start. For the forward cell 160..321 and wPQ of 60, x17 = 160 +
    // Half(161 - 60 - 25) = 160 + 38 = 198.
    int wP, wQ, x17, x18;
};

Lines MeasureLines(TCanvas& c, const ExerciseState& s) {
    const std::string& p = CaptionOf(s.P());
    const std::string& q = CaptionOf(s.Q());
    const int wPQ = c.TextWidth(Joined(p, q));
    const BoardItem& f = BoardItems[SlotForward];
    const BoardItem& v = BoardItems[SlotConverse];
    return {c.TextWidth(p), c.TextWidth(q), f.Left + Half(f.Right - f.Left - wPQ - 25),
            v.Left + Half(v.Right - v.Left - wPQ - 25)};
}

}  // namespace

// std::nearbyint follows the current rounding mode, which rounds to nearest with ties to even by
// default: Half(5) is 2, Half(7) is 4 and Half(-3) is -2.
int Half(int n) { return int(std::nearbyint(double(n) / 2.0)); }

void SetConditionFont(TCanvas& c) {
    c.Font.Size = 14;
    c.Font.Name = kConditionFace;
    // Bold is cleared so that a canvas left bold by the element font returns to plain italic.
    c.Font.Style = (c.Font.Style & ~unsigned(fsBold)) | fsItalic;
}

void DrawPalette(TImage& board) {
    TCanvas& c = board.Canvas();
    c.Brush.Style = bsClear;
    SetConditionFont(c);
    c.TextOut(kPaletteLeft, kPaletteFirstLineTop, kPaletteFirstLine);
    c.TextOut(kPaletteLeft, kPaletteSecondLineTop, kPaletteSecondLine);
    // DrawX2Y2 reads the condition font that is still current.
    DrawX2Y2(kPaletteLeft + c.TextWidth(kPaletteSecondLine), kPaletteSecondLineTop, board);
}

void DrawX2Y2(int x, int y, TImage& board) {
    TCanvas& c = board.Canvas();
    c.TextOut(x, y, "x");
    x += c.TextWidth("x");
    // The 2s go two pixels higher at size 8, and each step back restores size 14, so the helper
    // expects the condition size and leaves it set.
    y -= 2;
    c.Font.Size = 8;
    c.TextOut(x, y, "2");
    x += c.TextWidth("2");
    c.Font.Size = 14;
    y += 2;
    c.TextOut(x, y, "=y");
    x += c.TextWidth("=y");
    y -= 2;
    c.Font.Size = 8;
    c.TextOut(x, y, "2");
    c.Font.Size = 14;
}

// The 2s are measured at size 8, so the result is the width x²=y² is drawn at, not the width of
// the text "x2=y2".
int X2Y2Width(TCanvas& c) {
    int width = c.TextWidth("x") + c.TextWidth("=y");
    c.Font.Size = 8;
    width += 2 * c.TextWidth("2");
    c.Font.Size = 14;
    return width;
}

void DrawArrow(int x, int y, TImage& board) {
    TCanvas& c = board.Canvas();
    // Traces the seven-cornered outline back to its start: the shaft runs from y+3 to y+7, the
    // head from y to y+10, and its tip lies 22 pixels right of x.
    c.MoveTo(x, y + 3);
    c.LineTo(x + 10, y + 3);
    c.LineTo(x + 10, y);
    c.LineTo(x + 22, y + 5);
    c.LineTo(x + 10, y + 10);
    c.LineTo(x + 10, y + 7);
    c.LineTo(x, y + 7);
    c.LineTo(x, y + 3);
}

void DrawCaption(int element, int x, int y, TImage& board) {
    if (element == ConditionSquares)
        DrawX2Y2(x, y, board);
    else
        board.Canvas().TextOut(x, y, CaptionOf(element));
}

void DrawPSide(TImage& board, const ExerciseState& s) {
    TCanvas& c = board.Canvas();
    c.Brush.Style = bsClear;
    SetConditionFont(c);
    const Lines l = MeasureLines(c, s);
    const int p = s.P();
    // P goes at the start of the forward line with the arrow after it, and again at the end of the
    // converse line, past Q's width and the 25 pixels of arrow room. DrawQSide fills the other
    // halves, so the two together show P => Q and Q => P.
    DrawCaption(p, l.x17, BoardItems[SlotForward].Top + 10, board);
    DrawArrow(l.x17 + l.wP + 1, BoardItems[SlotForward].Top + 15, board);
    DrawCaption(p, l.x18 + l.wQ + 25, BoardItems[SlotConverse].Top + 10, board);
}

void DrawQSide(TImage& board, const ExerciseState& s) {
    TCanvas& c = board.Canvas();
    c.Brush.Style = bsClear;
    SetConditionFont(c);
    const Lines l = MeasureLines(c, s);
    const int q = s.Q();
    DrawCaption(q, l.x18, BoardItems[SlotConverse].Top + 10, board);
    DrawArrow(l.x18 + l.wQ + 1, BoardItems[SlotConverse].Top + 15, board);
    DrawCaption(q, l.x17 + l.wP + 25, BoardItems[SlotForward].Top + 10, board);
}

void SelectElementFont(int element, TImage& board) {
    if (IsCondition(element))
        DrawPalette(board);
    else
        SetBoldFace(board.Canvas(), 11);
}

void DrawSlots(TImage& board, const ExerciseState& s) {
    for (int i = kFirstSlot; i <= kLastSlot; ++i) {
        if (!s.Slot(i).Filled) continue;
        const BoardItem& slot = BoardItems[i];
        const int e = s.Slot(i).Content;
        SelectElementFont(e, board);
        TCanvas& c = board.Canvas();
        int dy = 20, a = 0;
        // Verdict words sit 35 down and are centred with the judgement's room added to their
        // width; relation phrases sit 10 down and conditions 20 down.
        if (i == SlotForward || i == SlotConverse) {
            dy = 35;
            a = c.TextWidth(kJudgementWrong);
        } else if (i == SlotRelation) {
            dy = 10;
        }
        // The width is measured in the font SelectElementFont just set; for x²=y² it is that of
        // the caption text "x2=y2" at size 14.
        const int t = c.TextWidth(CaptionOf(e));
        DrawCaption(e, slot.Left + Half(slot.Right - slot.Left - t - a), slot.Top + dy, board);
    }
}

void DrawVerdicts(TImage& board, const ExerciseState& s) {
    TCanvas& c = board.Canvas();
    SetBoldFace(c, 12);
    c.Font.Color = clRed;
    for (int i : {SlotForward, SlotConverse}) {
        const std::optional<bool> right = s.Judged(i);
        if (!right) continue;
        const BoardItem& slot = BoardItems[i];
        const std::string& k = CaptionOf(s.Slot(i).Content);
        // The word's place does not depend on the judgement: both use the wider text's width.
        const int x = slot.Left + Half(slot.Right - slot.Left - c.TextWidth(Joined(k, kJudgementWrong))) + c.TextWidth(k);
        c.TextOut(x, slot.Top + 35, JudgementText(*right));
    }
    const BoardItem& relation = BoardItems[SlotRelation];
    if (const std::optional<bool> right = s.Judged(SlotRelation)) {
        // The relation's judgement stands on its own, centred as 判断错误 would be, below its phrase.
        const int x = relation.Left + Half(relation.Right - relation.Left - c.TextWidth(kJudgementWrong));
        c.TextOut(x, relation.Top + 35, JudgementText(*right));
    }
    // Size and colour return to those of the element font, but the bold face stays.
    c.Font.Size = 11;
    c.Font.Color = clBlack;
}

void SelectExplanationFont(TImage& board, ExplanationTone tone) {
    TCanvas& c = board.Canvas();
    c.Font.Name = kElementFace;
    c.Font.Size = kExplanationSize;
    c.Font.Style = 0;
    c.Font.Color = tone == ExplanationTone::Mistake ? kExplanationMistake : kExplanationCalm;
}

void DrawExplanation(TImage& board, const ExerciseState& s) {
    if (s.Explanation.empty()) return;
    TCanvas& c = board.Canvas();
    const TFont font = c.Font;
    const TBrush brush = c.Brush;
    SelectExplanationFont(board, s.Tone);
    c.Brush.Style = bsClear;
    // Every rebuild draws the lines, a drag move too: only a new text is measured and split.
    static std::string text;
    static std::array<std::vector<PlacedCharacter>, 2> lines;
    // The tone changes only the colour, so a changed text is the only thing that calls for a new
    // fit.
    if (text != s.Explanation) {
        const auto fitted = FitExplanation(c, s.Explanation, kExplanationWidth);
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = PlaceCharacters(c, fitted[i]);
        text = s.Explanation;
    }
    const BoardArea& a = kExplanationArea;
    // The area's ends are included, so the clip rectangle reaches one past them; nothing beyond
    // the area shows.
    c.SetClip({a.Left, a.Top, a.Right + 1, a.Bottom + 1});
    for (const int line : {0, 1})
        for (const PlacedCharacter& p : lines[std::size_t(line)])
            c.TextOut(a.Left + p.X, line ? kExplanationSecondLineTop : kExplanationFirstLineTop, p.Text);
    c.ResetClip();
    c.Font = font;
    c.Brush = brush;
}

// A picture that loads replaces the filled one unseen, so the fill is made only when the load
// fails and the board goes on showing the old picture.
void ReloadBoard(TImage& board, const std::string& boardPicturePath) {
    // The reference is taken before the load, so a failing load fills the canvas of the picture
    // still shown.
    TCanvas& oldPicture = board.Canvas();
    try {
        board.Picture().LoadFromFile(boardPicturePath);
    } catch (...) {
        oldPicture.FillRect({0, 0, board.Width(), board.Height()});
        // After the fill the failure passes to the caller, so a move stops before it draws
        // anything.
        throw;
    }
}
