#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;
class QPainter;

// The lesson window at stage 3 the way a Qt program would build it: x=y in P, x²=y² in Q, both
// implication lines and a right verdict under P => Q. Pressing on 假命题 takes it up; each move
// reloads the board bitmap from disk and repaints the whole window with QPainter.
class DragFrameWidget : public QWidget {
public:
    explicit DragFrameWidget(const QString& boardBitmap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ReloadBoard();
    void DrawPalette(QPainter& p) const;
    void DrawSquares(QPainter& p, int x, int y) const;
    void DrawCondition(QPainter& p, int element, int x, int y) const;
    void DrawLines(QPainter& p) const;
    void DrawSlots(QPainter& p) const;
    void DrawVerdict(QPainter& p) const;
    int Width(const QFont& font, const QString& text) const;

    QString boardBitmap_;
    QImage board_;
    QFont conditionFont_;
    QFont digitFont_;
    QFont elementFont_;
    QFont judgementFont_;
    bool dragging_ = false;
    int grabX_ = 0;
    int grabY_ = 0;
    int pointerX_ = 0;
    int pointerY_ = 0;
};
