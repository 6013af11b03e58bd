#pragma once

#include <array>
#include <string>

// One entry of the board: an element the learner drags, or a slot it lands in. The hit
// rectangle's edges are exclusive.
struct mt {
    bool Filled = false;
    int Content = 0;
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    std::string Caption;
};

enum BoardSlot { SlotP = 15, SlotQ = 16, SlotForward = 17, SlotConverse = 18, SlotRelation = 19 };

// Entries 1..14 are the elements, 15..19 the slots; entry 0 is unused.
extern std::array<mt, 20> BoardItems;

void InitBoardItems();

// The entry whose rectangle holds the point, or 0.
int ItemAt(int X, int Y);

inline bool IsVerdictWord(int e) { return e == 1 || e == 2; }
inline bool IsRelationPhrase(int e) { return e >= 3 && e <= 6; }
inline bool IsCondition(int e) { return e >= 7 && e <= 14; }
