#pragma once

#include <string>

#include "board/ExerciseState.h"

// What the exercise makes of a drop, worked out from the state before it, without carrying it
// out: element is the element let go (1..14) and place the entry of the board it was let go
// over (a slot, an element's rectangle, or 0 for none), as Exercise::DropOn takes them. A
// put-back on purpose (Esc, a right press) is no drop.

// Why the drop goes back, in a short line for the pupil; empty when the slot takes it.
const std::string& RefusalReason(const ExerciseState& before, int element, int place);

// What an accepted drop answers: nothing to judge (a condition, or a refused drop), a verdict
// or relation judged wrong, a verdict judged right, or the right relation, which completes the
// exercise of P and Q.
enum class DropAnswer { None, Wrong, Right, Done };
DropAnswer AnswerOf(const ExerciseState& before, int element, int place);
