#pragma once

#include <string>

struct ExerciseState;

// The board in words, for a screen reader: what each entry is called with what it shows now,
// and what the pupil sees happen between two states of the exercise.

// The name of entry item (an element or a slot) with its state: where an element lies, what a
// cell holds and how it was judged.
std::string EntryName(const ExerciseState& state, int item);
// What changed on the board from before to after, in the order the pupil sees it: the palette
// shown, the cells cleared, an element taken up, placed (with its judgement) or put back, the
// implication lines appearing, the explanation. Sentences end with 。; empty when nothing shows.
std::string Narrate(const ExerciseState& before, const ExerciseState& after);
