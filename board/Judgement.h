#pragma once

#include <array>
#include <utility>

// The true implications between two different conditions of the palette, for real x and y.
// Nothing is derived from them: no chaining, no reversal.
extern const std::array<std::pair<int, int>, 9> ImplicationTable;

bool Implies(int a, int b);

// Whether the verdict word dropped on SlotForward (P => Q) or SlotConverse (Q => P) is right.
bool VerdictIsRight(int slot, int verdict, int P, int Q);

// The relation phrase that says what P is for Q.
int RightRelation(int P, int Q);
