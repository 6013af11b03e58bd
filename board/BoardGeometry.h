#pragma once

// Where everything on the board is, in board pixels (origin at the board's top-left corner,
// y downwards). The hit test, the drawing, the picture generator's checks of the board picture,
// the tests and the benchmarks all read these; nothing else states them.

#include <array>

constexpr int kBoardWidth = 640;
constexpr int kBoardHeight = 336;

// Element indices: the data of the board table, 1..14; 0 is none.
enum BoardElement : int {
    NoElement = 0,
    VerdictTrue = 1,   // 真命题
    VerdictFalse = 2,  // 假命题
    FirstRelation = 3,
    RelationNecessary = 3,    // 必要非充分条件
    RelationSufficient = 4,   // 充分非必要条件
    RelationBoth = 5,         // 充要条件
    RelationNeither = 6,      // 既不充分也不必要条件
    LastRelation = 6,
    FirstCondition = 7,
    ConditionXEqualsY = 7,    // x=y
    ConditionX0 = 8,          // x=0
    ConditionY0 = 9,          // y=0
    ConditionXAbove3 = 10,    // x>3
    ConditionXY0 = 11,        // xy=0
    ConditionXAboveMinus1 = 12,  // x>-1
    ConditionX0OrY0 = 13,     // x=0或y=0
    ConditionSquares = 14,    // x²=y², drawn with raised 2s
    LastCondition = 14,
    LastElement = 14,
};

// The answer cells at the foot of the board, entries 15..19 of the table.
enum BoardSlot : int { SlotP = 15, SlotQ = 16, SlotForward = 17, SlotConverse = 18, SlotRelation = 19 };
constexpr int kFirstSlot = SlotP;
constexpr int kLastSlot = SlotRelation;
constexpr int kSlotCount = kLastSlot - kFirstSlot + 1;
constexpr int kLastItem = kLastSlot;

constexpr bool IsVerdictWord(int e) { return e == VerdictTrue || e == VerdictFalse; }
constexpr bool IsRelationPhrase(int e) { return e >= FirstRelation && e <= LastRelation; }
constexpr bool IsCondition(int e) { return e >= FirstCondition && e <= LastCondition; }
constexpr bool IsElement(int e) { return e >= 1 && e <= LastElement; }
// A slot only ever holds elements of its own kind.
constexpr bool SlotTakes(int slot, int e) {
    if (slot == SlotP || slot == SlotQ) return IsCondition(e);
    if (slot == SlotForward || slot == SlotConverse) return IsVerdictWord(e);
    return slot == SlotRelation && IsRelationPhrase(e);
}

// One entry of the board (the record the lesson's design calls mt): an element the learner
// drags, with its caption, or a slot it lands in. Edges are exclusive: a point lies inside when
// Left < x < Right and Top < y < Bottom.
struct BoardItem {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    const char* Caption = "";

    constexpr bool Holds(int x, int y) const { return Left < x && x < Right && Top < y && y < Bottom; }
    constexpr int CentreX() const { return (Left + Right) / 2; }
    constexpr int CentreY() const { return (Top + Bottom) / 2; }
};
using mt = BoardItem;

// The board table. The board picture shows words 1..6 and the cells of 15..19 inside these
// rectangles; the palette writes conditions 7..14 into theirs. Entry 0 is unused.
inline constexpr std::array<BoardItem, kLastItem + 1> BoardItems = {{
    {},
    {464, 521, 12, 33, "真命题"},
    {464, 521, 42, 63, "假命题"},
    {444, 559, 72, 93, "必要非充分条件"},
    {464, 559, 102, 123, "充分非必要条件"},
    {458, 529, 132, 153, "充要条件"},
    {458, 627, 162, 183, "既不充分也不必要条件"},
    {46, 81, 52, 73, "x=y"},
    {92, 127, 52, 73, "x=0"},
    {138, 173, 52, 73, "y=0"},
    {182, 217, 52, 73, "x>3"},
    {228, 275, 52, 73, "xy=0"},
    {46, 89, 120, 141, "x>-1"},
    {100, 186, 120, 141, "x=0或y=0"},
    {194, 243, 118, 143, "x2=y2"},
    {4, 80, 274, 333},
    {82, 158, 274, 333},
    {160, 321, 274, 333},
    {324, 485, 274, 333},
    {490, 635, 274, 333},
}};

// The columns of the five cells in the board picture, both ends included, in slot order.
struct CellColumns {
    int Left, Right;
};
inline constexpr std::array<CellColumns, kSlotCount> kCellColumns = {
    {{5, 77}, {83, 155}, {161, 320}, {326, 484}, {490, 634}}};
constexpr const CellColumns& CellOf(int slot) { return kCellColumns[slot - kFirstSlot]; }

// The rows of the picture's cells: the headings, then the answers, both ends included.
constexpr int kHeaderCellTop = 228, kHeaderCellBottom = 269;
constexpr int kAnswerCellTop = 275, kAnswerCellBottom = 332;

// The picture's two upper areas, both ends included: the empty work area, where the palette is
// written and captions are dragged, and the panel of the six words right of it. Everything
// between and around the areas and cells is the frame.
struct BoardArea {
    int Left, Top, Right, Bottom;
};
constexpr BoardArea kWorkArea{5, 4, 409, 222};
constexpr BoardArea kPanelArea{415, 4, 634, 222};

// An element picked up by key shows here, clear of everything: centred in the empty part of
// the board left of the words and above the cells, where dragged captions pass.
constexpr int kHandCentreX = 207;
constexpr int kHandTop = 175;

// Where the palette writes its two lines.
constexpr int kPaletteLeft = 50;
constexpr int kPaletteFirstLineTop = 50;
constexpr int kPaletteSecondLineTop = 120;

// Where the board explains, in the mode 讲解: up to two lines across the top of the work area,
// above the palette's first line and from its left edge, clear of the hand place, the cells and
// the panel, and of the hint shown before the palette. Both ends included.
constexpr BoardArea kExplanationArea{kPaletteLeft, 4, 405, 48};
constexpr int kExplanationWidth = kExplanationArea.Right - kExplanationArea.Left + 1;
// The tops of the two lines' text cells.
constexpr int kExplanationFirstLineTop = 4;
constexpr int kExplanationSecondLineTop = 25;
