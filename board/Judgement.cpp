#include "board/Judgement.h"

#include <algorithm>

#include "board/BoardItems.h"

const std::array<std::pair<int, int>, 9> ImplicationTable = {{
    {7, 14},   // x=y => x²=y²
    {10, 12},  // x>3 => x>-1
    {8, 11},   // x=0 => xy=0
    {11, 13},  // xy=0 => x=0或y=0
    {13, 11},  // x=0或y=0 => xy=0
    {9, 11},   // y=0 => xy=0
    {8, 12},   // x=0 => x>-1
    {8, 13},   // x=0 => x=0或y=0
    {9, 13},   // y=0 => x=0或y=0
}};

bool Implies(int a, int b) {
    return std::find(ImplicationTable.begin(), ImplicationTable.end(), std::pair{a, b}) != ImplicationTable.end();
}

bool VerdictIsRight(int slot, int verdict, int P, int Q) {
    const bool lineTrue = slot == SlotForward ? Implies(P, Q) : Implies(Q, P);
    return verdict == 1 ? lineTrue : (verdict == 2 && !lineTrue);
}

int RightRelation(int P, int Q) {
    const bool forward = Implies(P, Q), converse = Implies(Q, P);
    if (forward && converse) return 5;
    if (forward) return 4;
    if (converse) return 3;
    return 6;
}
