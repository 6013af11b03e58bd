#include "board/BoardItems.h"

std::array<mt, 20> BoardItems{};

namespace {

struct Entry {
    const char* caption;
    int left, right, top, bottom;
};

// Where the board picture shows the six words, where the palette writes the eight conditions,
// and the five answer cells.
constexpr Entry kTable[20] = {
    {"", 0, 0, 0, 0},
    {"真命题", 464, 521, 12, 33},
    {"假命题", 464, 521, 42, 63},
    {"必要非充分条件", 444, 559, 72, 93},
    {"充分非必要条件", 464, 559, 102, 123},
    {"充要条件", 458, 529, 132, 153},
    {"既不充分也不必要条件", 458, 627, 162, 183},
    {"x=y", 46, 81, 52, 73},
    {"x=0", 92, 127, 52, 73},
    {"y=0", 138, 173, 52, 73},
    {"x>3", 182, 217, 52, 73},
    {"xy=0", 228, 275, 52, 73},
    {"x>-1", 46, 89, 120, 141},
    {"x=0或y=0", 100, 186, 120, 141},
    {"x2=y2", 194, 243, 118, 143},
    {"", 4, 80, 274, 333},
    {"", 82, 158, 274, 333},
    {"", 160, 321, 274, 333},
    {"", 324, 485, 274, 333},
    {"", 490, 635, 274, 333},
};

}  // namespace

void InitBoardItems() {
    for (int i = 1; i <= 19; ++i) {
        mt& item = BoardItems[i];
        if (i <= 14) item.Caption = kTable[i].caption;
        item.Left = kTable[i].left;
        item.Right = kTable[i].right;
        item.Top = kTable[i].top;
        item.Bottom = kTable[i].bottom;
    }
}

int ItemAt(int X, int Y) {
    for (int i = 1; i <= 19; ++i) {
        const mt& item = BoardItems[i];
        if (item.Left < X && X < item.Right && item.Top < Y && Y < item.Bottom) return i;
    }
    return 0;
}
