#include "board/FingerReach.h"

#include <algorithm>
#include <utility>

using namespace tk;

namespace {

// The pixels inside a rectangle, both ends included.
struct Span {
    int Left, Top, Right, Bottom;
};

Span Inside(const BoardItem& r) { return {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}; }
Span Inside(const TRect& r) { return {r.Left, r.Top, r.Right - 1, r.Bottom - 1}; }

// How far (X, Y) lies from the nearest pixel of s along the farther axis; 0 inside.
int Distance(const Span& s, int X, int Y) {
    const int dx = std::max({s.Left - X, 0, X - s.Right});
    const int dy = std::max({s.Top - Y, 0, Y - s.Bottom});
    return std::max(dx, dy);
}

}  // namespace

FingerReach::FingerReach(std::function<bool(int)> movable, std::vector<TRect> buttons,
                         const std::array<BoardItem, kLastItem + 1>& items)
    : movable_(std::move(movable)), buttons_(std::move(buttons)), items_(items) {}

int FingerReach::ElementFor(int X, int Y) const {
    // What keeps the press: anything it lands on, and every cell and button it is as near.
    int keep = kReach + 1;
    for (int i = 1; i <= kLastItem; ++i) {
        const int d = Distance(Inside(items_[std::size_t(i)]), X, Y);
        if (d == 0) return NoElement;
        if (i >= kFirstSlot) keep = std::min(keep, d);
    }
    for (const TRect& b : buttons_) keep = std::min(keep, Distance(Inside(b), X, Y));
    // The first of equally near elements in the table's order.
    int best = NoElement;
    for (int e = 1; e <= LastElement; ++e) {
        if (!movable_(e)) continue;
        const int d = Distance(Inside(items_[std::size_t(e)]), X, Y);
        if (d < keep) {
            keep = d;
            best = e;
        }
    }
    return best;
}

TPoint FingerReach::Aim(int X, int Y) const {
    const int e = ElementFor(X, Y);
    if (e == NoElement) return {X, Y};
    const Span s = Inside(items_[std::size_t(e)]);
    return {std::clamp(X, s.Left, s.Right), std::clamp(Y, s.Top, s.Bottom)};
}
