/*
 * Answers questions about an ExerciseState: which elements the stage lets move, how a filled
 * verdict or relation slot was judged, and which rules the state breaks. Violations writes each
 * broken rule as a short English phrase ending in "; " and returns an empty string when none is
 * broken. It checks the verdict flags against VerdictIsRight, recomputed from the current slot
 * contents.
 */
#include "board/ExerciseState.h"

#include <sstream>

#include "board/Judgement.h"

// The stage is never 2 or 4: the board click raises it from 1 to 3 in one transition.
bool ExerciseState::Draggable(int e) const {
    if (IsCondition(e)) return Stage == StagePQ;
    if (IsVerdictWord(e)) return Stage == StageVerdicts;
    if (IsRelationPhrase(e)) return Stage == StageRelation;
    // Anything else, such as a slot entry or 0, may never be dragged.
    return false;
}

std::optional<bool> ExerciseState::Judged(int slot) const {
    // A verdict slot reports its stored flag, and an empty slot gives no judgement.
    if (slot == SlotForward) return Slot(slot).Filled ? std::optional(ForwardCorrect) : std::nullopt;
    if (slot == SlotConverse) return Slot(slot).Filled ? std::optional(ConverseCorrect) : std::nullopt;
    // The relation is judged only when both verdicts and the relation slot are all filled; any
    // other slot gives nullopt.
    if (slot != SlotRelation || !Slot(SlotForward).Filled || !Slot(SlotConverse).Filled || !Slot(SlotRelation).Filled)
        return std::nullopt;
    return Slot(SlotRelation).Content == RightRelation(P(), Q());
}

std::string ExerciseState::Violations(bool buttonsReleased) const {
    std::ostringstream why;
    if (Stage != StageNoPalette && Stage != StagePQ && Stage != StageVerdicts && Stage != StageRelation)
        why << "Stage is " << Stage << "; ";
    for (int s = kFirstSlot; s <= kLastSlot; ++s)
        if (Slot(s).Filled && !SlotTakes(s, Slot(s).Content))
            why << "slot " << s << " holds " << Slot(s).Content << "; ";
    const SlotContent& p = Slot(SlotP);
    const SlotContent& q = Slot(SlotQ);
    if (p.Filled && q.Filled && p.Content == q.Content) why << "P and Q both hold " << p.Content << "; ";
    const SlotContent& f = Slot(SlotForward);
    const SlotContent& c = Slot(SlotConverse);
    // An empty verdict slot counts as not right, so its flag must then be false.
    const bool forwardRule = f.Filled && VerdictIsRight(SlotForward, f.Content, p.Content, q.Content);
    const bool converseRule = c.Filled && VerdictIsRight(SlotConverse, c.Content, p.Content, q.Content);
    if (ForwardCorrect != forwardRule) why << "ForwardCorrect " << ForwardCorrect << " against the rule; ";
    if (ConverseCorrect != converseRule) why << "ConverseCorrect " << ConverseCorrect << " against the rule; ";
    if (Held && !Dragging) why << "held without a drag; ";
    // A held element waits for the next click with every button up, as it should.
    if (buttonsReleased && !Held && (Dragging || DragItem != NoElement))
        why << "a drag left behind (Dragging " << Dragging << ", DragItem " << DragItem << "); ";
    return why.str();
}
