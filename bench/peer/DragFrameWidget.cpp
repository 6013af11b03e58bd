/*
 * Redraws the lesson's stage-3 board with Qt so its drag frame can be compared with the lesson's
 * own. The constructor loads the board bitmap and fixes the window to the form's size. A left
 * press inside 假命题's rectangle starts a drag that keeps its grab offset, and every move reloads
 * the bitmap and asks for a full repaint. paintEvent shifts the painter to the board's origin and
 * lays down the board, the palette, the carried word, the cells, both lines and the verdict in the
 * lesson's order. Every position comes from the shared board table and the same centring
 * arithmetic.
 */
#include "bench/peer/DragFrameWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "app/MainFormGeometry.h"
#include "board/BoardGeometry.h"

namespace {

// The frame's fixed contents: x=y in P, x²=y² in Q, and 假命题 as the word in hand.
constexpr int kCarried = VerdictFalse;
constexpr int kP = ConditionXEqualsY;
constexpr int kQ = ConditionSquares;
constexpr int kArrowRoom = 25;

// Halves round to the even neighbour, as every centring on the board does.
int Half(int n) { return int(std::nearbyint(n / 2.0)); }

QString Caption(int element) { return QString::fromUtf8(BoardItems[element].Caption); }

// Each family list names the lesson's face first and a fallback second; sizes are set in pixels
// rather than points.
QFont Face(const QStringList& families, int pixels, bool italic, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

}  // namespace

DragFrameWidget::DragFrameWidget(const QString& boardBitmap)
    : boardBitmap_(boardBitmap),
      conditionFont_(Face({"Times New Roman"}, 19, true, false)),
      digitFont_(Face({"Times New Roman"}, 11, true, false)),
      elementFont_(Face({"华文细黑", "Noto Sans CJK SC"}, 15, false, true)),
      judgementFont_(Face({"华文细黑", "Noto Sans CJK SC"}, 16, false, true)) {
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(kFormWidth, kFormHeight);
    ReloadBoard();
}

void DragFrameWidget::ReloadBoard() { board_.load(boardBitmap_); }

int DragFrameWidget::Width(const QFont& font, const QString& text) const {
    return QFontMetrics(font).horizontalAdvance(text);
}

void DragFrameWidget::mousePressEvent(QMouseEvent* event) {
    // Window coordinates become board coordinates, the frame the board table is written in.
    const QPoint at = event->position().toPoint() - QPoint(kBoardBounds.Left, kBoardBounds.Top);
    const BoardItem& item = BoardItems[kCarried];
    // A press with another button, or one outside the word's rectangle, does nothing; Holds
    // excludes the edges.
    if (event->button() != Qt::LeftButton || !item.Holds(at.x(), at.y())) return;
    dragging_ = true;
    // The grab offset keeps the word where it was under the pointer: a press 10 pixels right of
    // its left edge draws it 10 pixels left of the pointer at every move.
    grabX_ = at.x() - item.Left;
    grabY_ = at.y() - item.Top;
    pointerX_ = at.x();
    pointerY_ = at.y();
}

void DragFrameWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPoint at = event->position().toPoint() - QPoint(kBoardBounds.Left, kBoardBounds.Top);
    pointerX_ = at.x();
    pointerY_ = at.y();
    // The board picture is read again on every move, as the lesson does.
    ReloadBoard();
    update();
}

void DragFrameWidget::mouseReleaseEvent(QMouseEvent*) {
    // A release drops nothing anywhere: it only ends the drag and repaints the frame without the
    // carried word.
    dragging_ = false;
    update();
}

void DragFrameWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xD4, 0xD0, 0xC8));
    p.translate(kBoardBounds.Left, kBoardBounds.Top);
    p.drawImage(0, 0, board_);
    p.setPen(Qt::black);
    DrawPalette(p);
    // The carried word goes down before the cells, lines and verdict, so these lie over it as they
    // do in the lesson.
    if (dragging_) {
        p.setFont(elementFont_);
        const int top = pointerY_ - grabY_;
        // QPainter draws text at its baseline, so the ascent is added to put the text cell's top
        // at the given y, as the board's captions are placed.
        p.drawText(pointerX_ - grabX_, top + QFontMetrics(elementFont_).ascent(), Caption(kCarried));
    }
    DrawSlots(p);
    DrawLines(p);
    DrawVerdict(p);
}

void DragFrameWidget::DrawPalette(QPainter& p) const {
    const QFontMetrics metrics(conditionFont_);
    p.setFont(conditionFont_);
    const QString second = QString::fromUtf8("x>-1 , x=0或y=0 , ");
    p.drawText(kPaletteLeft, kPaletteFirstLineTop + metrics.ascent(), "x=y , x=0 , y=0 , x>3 , xy=0 ");
    p.drawText(kPaletteLeft, kPaletteSecondLineTop + metrics.ascent(), second);
    // x²=y² follows the second line at its measured end, on the same top.
    DrawSquares(p, kPaletteLeft + metrics.horizontalAdvance(second), kPaletteSecondLineTop);
}

// x²=y² with its two 2s smaller and two pixels higher.
void DragFrameWidget::DrawSquares(QPainter& p, int x, int y) const {
    const int ascent = QFontMetrics(conditionFont_).ascent();
    const int digitAscent = QFontMetrics(digitFont_).ascent();
    p.setFont(conditionFont_);
    p.drawText(x, y + ascent, "x");
    x += Width(conditionFont_, "x");
    p.setFont(digitFont_);
    // The 2 takes its own font's ascent from a top two pixels higher, so its baseline sits well
    // above that of the x.
    p.drawText(x, y - 2 + digitAscent, "2");
    x += Width(digitFont_, "2");
    p.setFont(conditionFont_);
    p.drawText(x, y + ascent, "=y");
    x += Width(conditionFont_, "=y");
    p.setFont(digitFont_);
    p.drawText(x, y - 2 + digitAscent, "2");
    // The condition font is left current for the next text.
    p.setFont(conditionFont_);
}

void DragFrameWidget::DrawCondition(QPainter& p, int element, int x, int y) const {
    if (element == ConditionSquares) {
        DrawSquares(p, x, y);
        return;
    }
    p.setFont(conditionFont_);
    p.drawText(x, y + QFontMetrics(conditionFont_).ascent(), Caption(element));
}

void DragFrameWidget::DrawSlots(QPainter& p) const {
    for (const int slot : {SlotP, SlotQ}) {
        const BoardItem& cell = BoardItems[slot];
        const int element = slot == SlotP ? kP : kQ;
        // The width is that of the caption text itself, so for x²=y² it is "x2=y2" at full size.
        // Half then centres it: in a 76-pixel cell a 35-pixel text gives Half(41) = 20, starting
        // the text 20 pixels in.
        const int t = Width(conditionFont_, Caption(element));
        DrawCondition(p, element, cell.Left + Half(cell.Right - cell.Left - t), cell.Top + 20);
    }
    const BoardItem& cell = BoardItems[SlotForward];
    const QString word = Caption(VerdictTrue);
    // The verdict word is centred together with room for 判断错误, so it stands left of centre where
    // the judgement can follow it.
    const int room = Width(elementFont_, word) + Width(elementFont_, QString::fromUtf8("判断错误"));
    p.setFont(elementFont_);
    p.drawText(cell.Left + Half(cell.Right - cell.Left - room), cell.Top + 35 + QFontMetrics(elementFont_).ascent(),
               word);
}

void DragFrameWidget::DrawLines(QPainter& p) const {
    const int wP = Width(conditionFont_, Caption(kP));
    const int wQ = Width(conditionFont_, Caption(kQ));
    // Both lines are centred by the joined captions' width plus kArrowRoom, so each line's start
    // depends only on its cell's width.
    const int both = Width(conditionFont_, Caption(kP) + Caption(kQ));
    const auto line = [&](int slot, int first, int firstWidth, int second) {
        const BoardItem& cell = BoardItems[slot];
        const int x = cell.Left + Half(cell.Right - cell.Left - both - kArrowRoom);
        DrawCondition(p, first, x, cell.Top + 10);
        // The arrow starts one pixel past the first condition. The second condition begins
        // kArrowRoom past that condition, two pixels beyond the arrow's tip at 22.
        const int ax = x + firstWidth + 1;
        const int ay = cell.Top + 15;
        const QPolygon arrow({{ax, ay + 3}, {ax + 10, ay + 3}, {ax + 10, ay}, {ax + 22, ay + 5}, {ax + 10, ay + 10},
                              {ax + 10, ay + 7}, {ax, ay + 7}});
        p.drawPolygon(arrow);
        DrawCondition(p, second, x + firstWidth + kArrowRoom, cell.Top + 10);
    };
    line(SlotForward, kP, wP, kQ);
    line(SlotConverse, kQ, wQ, kP);
}

void DragFrameWidget::DrawVerdict(QPainter& p) const {
    const BoardItem& cell = BoardItems[SlotForward];
    const QString word = Caption(VerdictTrue);
    const QString wrong = QString::fromUtf8("判断错误");
    // The judgement starts where the verdict word ends, both centred by the joined width of the
    // word and 判断错误, so 判断正确 here sits in one fixed place.
    const int x = cell.Left + Half(cell.Right - cell.Left - Width(judgementFont_, word + wrong)) +
                  Width(judgementFont_, word);
    p.setFont(judgementFont_);
    p.setPen(Qt::red);
    p.drawText(x, cell.Top + 35 + QFontMetrics(judgementFont_).ascent(), QString::fromUtf8("判断正确"));
    p.setPen(Qt::black);
}
