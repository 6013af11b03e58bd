#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/BoardGeometry.h"

// The stages of the exercise; each decides what may be dragged. Nothing else ever occurs.
enum ExerciseStage : int {
    StageNoPalette = 0,  // the palette was never drawn: nothing to drag
    StagePQ = 1,         // conditions into P and Q
    StageVerdicts = 3,   // verdict words under the two implication lines
    StageRelation = 5,   // the relation phrase
};

// How an explanation reads: a calm remark, or a mistake told in the judgements' red.
enum class ExplanationTone { Calm, Mistake };

// What a slot holds. Content stays behind when the slot is emptied, and is read only while
// the slot is filled.
struct SlotContent {
    bool Filled = false;
    int Content = NoElement;

    bool operator==(const SlotContent&) const = default;
};

// Everything about the exercise that changes, named as the lesson's design names it. Only the
// transitions of Exercise write it; drawing reads it.
struct ExerciseState {
    int Stage = StageNoPalette;
    int DragItem = NoElement;  // the element taken up, 0 none
    bool Dragging = false;
    // The carried element stays up with no button down: it was picked up by a click or a key,
    // and the next click or key decides where it goes. Only ever set while Dragging.
    bool Held = false;
    int GrabDX = 0;  // the grab point's distance from the element's left edge
    int GrabDY = 0;  // ... and from its top edge
    bool PSideShown = false;  // the P side of the two implication lines is drawn
    bool QSideShown = false;  // the Q side
    bool ForwardCorrect = false;   // the verdict on P => Q is right
    bool ConverseCorrect = false;  // the verdict on Q => P is right
    std::array<SlotContent, kSlotCount> Slots{};
    // The mode 讲解, a lesson option: the exercise explains itself. Off unless asked for.
    bool Explaining = false;
    // What the explanation area says, and how; empty for nothing.
    std::string Explanation;
    ExplanationTone Tone = ExplanationTone::Calm;

    bool operator==(const ExerciseState&) const = default;

    SlotContent& Slot(int slot) { return Slots[slot - kFirstSlot]; }
    const SlotContent& Slot(int slot) const { return Slots[slot - kFirstSlot]; }
    // The conditions in P and Q.
    int P() const { return Slot(SlotP).Content; }
    int Q() const { return Slot(SlotQ).Content; }

    // Whether element e may be dragged at this stage.
    bool Draggable(int e) const;
    // The judgement a slot shows under its content: none (nullopt), right or wrong. The verdict
    // cells show theirs while filled; the relation cell once all three answer cells are filled.
    std::optional<bool> Judged(int slot) const;

    // Every rule the exercise keeps, as a list of what is broken; empty when all hold. With
    // buttonsReleased, no drag may be left over either.
    std::string Violations(bool buttonsReleased) const;
};
