/*
 * Judges a drop from the exercise state before it, without changing anything. RefusalReason checks
 * the stage, then whether the place is a slot, then the slot's kind, then duplicate conditions,
 * and returns the first reason found. AnswerOf calls it first, so a refused drop is never judged;
 * an accepted verdict is judged against its own line and an accepted relation against the right
 * one. Every reason is a namespace-level string, so the references returned stay valid.
 */
#include "board/DropCheck.h"

#include "board/Judgement.h"

namespace {

// Every reason a drop goes back, made once.
const std::string kNone;
const std::string kNoPalette = "先按“元素库”，再拖条件";
const std::string kConditionsSet = "要换条件，先按“清除”";
const std::string kVerdictTooEarly = "先把两个条件放进 p 和 q";
const std::string kVerdictsDone = "两个判断都对了，接着选关系";
const std::string kRelationTooEarly = "两个判断都对了，才能选关系";
const std::string kNoCell = "要放进下面的格子里";
const std::string kConditionCell = "条件只能放进 p 或 q";
const std::string kVerdictCell = "真命题、假命题放进“判断真假”格";
const std::string kRelationCell = "条件关系放进最右边的格子";
const std::string kSameCondition = "p 和 q 不能是同一个条件";

// Why element may not move at this stage; empty when it may. Exercise::Draggable decides the
// same from the stage alone.
const std::string& WhyNotNow(int stage, int element) {
    // Before the palette is shown, nothing may move, whatever the element.
    if (stage == StageNoPalette) return kNoPalette;
    if (IsCondition(element)) return stage == StagePQ ? kNone : kConditionsSet;
    if (IsVerdictWord(element)) return stage == StageVerdicts ? kNone : stage == StagePQ ? kVerdictTooEarly : kVerdictsDone;
    // An element that is neither a condition nor a verdict word falls through here and is treated
    // as a relation phrase, allowed only at StageRelation.
    return stage == StageRelation ? kNone : kRelationTooEarly;
}

bool IsSlot(int place) { return place >= kFirstSlot && place <= kLastSlot; }

}  // namespace

const std::string& RefusalReason(const ExerciseState& before, int element, int place) {
    // Anything that is not an element, such as 0 for no item, gets no reason, and AnswerOf then
    // returns None.
    if (!IsElement(element)) return kNone;
    if (const std::string& why = WhyNotNow(before.Stage, element); !why.empty()) return why;
    if (!IsSlot(place)) return kNoCell;
    if (!SlotTakes(place, element)) {
        if (IsCondition(element)) return kConditionCell;
        return IsVerdictWord(element) ? kVerdictCell : kRelationCell;
    }
    if (IsCondition(element)) {
        // A drop on P checks Q, and a drop on Q checks P, so that the two never hold the same
        // condition.
        const SlotContent& other = before.Slot(place == SlotP ? SlotQ : SlotP);
        if (other.Filled && other.Content == element) return kSameCondition;
    }
    return kNone;
}

DropAnswer AnswerOf(const ExerciseState& before, int element, int place) {
    if (!RefusalReason(before, element, place).empty() || !IsElement(element) || IsCondition(element))
        return DropAnswer::None;
    if (IsVerdictWord(element))
        return VerdictIsRight(place, element, before.P(), before.Q()) ? DropAnswer::Right : DropAnswer::Wrong;
    return element == RightRelation(before.P(), before.Q()) ? DropAnswer::Done : DropAnswer::Wrong;
}
