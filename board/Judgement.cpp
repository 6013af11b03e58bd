/*
 * Decides implications by lookup in the table of true ordered pairs, and judges verdicts and
 * relations from it. Any pair not in the table counts as false, including a condition with itself.
 */
#include "board/Judgement.h"

#include <algorithm>

#include "board/BoardGeometry.h"

const std::array<std::pair<int, int>, 9> ImplicationTable = {{
    {ConditionXEqualsY, ConditionSquares},
    {ConditionXAbove3, ConditionXAboveMinus1},
    {ConditionX0, ConditionXY0},
    {ConditionXY0, ConditionX0OrY0},
    {ConditionX0OrY0, ConditionXY0},
    {ConditionY0, ConditionXY0},
    {ConditionX0, ConditionXAboveMinus1},
    {ConditionX0, ConditionX0OrY0},
    {ConditionY0, ConditionX0OrY0},
}};

bool Implies(int a, int b) {
    return std::find(ImplicationTable.begin(), ImplicationTable.end(), std::pair{a, b}) != ImplicationTable.end();
}

bool VerdictIsRight(int slot, int verdict, int P, int Q) {
    const bool lineTrue = slot == SlotForward ? Implies(P, Q) : Implies(Q, P);
    // A verdict word that is neither true nor false is judged wrong for either line.
    return verdict == VerdictTrue ? lineTrue : (verdict == VerdictFalse && !lineTrue);
}

int RightRelation(int P, int Q) {
    const bool forward = Implies(P, Q), converse = Implies(Q, P);
    if (forward && converse) return RelationBoth;
    if (forward) return RelationSufficient;
    if (converse) return RelationNecessary;
    return RelationNeither;
}
