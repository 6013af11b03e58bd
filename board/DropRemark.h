#pragma once

#include <string>

#include "board/ExerciseState.h"

// What the mode 讲解 says of a drop, worked out from the state before it as RefusalReason and
// AnswerOf are (element and place as Exercise::DropOn takes them):
// - a refused drop says why (RefusalReason), calmly;
// - a verdict names the line it judges and says why that line is true (its reason) or false (its
//   counterexample), e.g. "q⇒p 是假命题，反例 x=1, y=-1: x²=y² 成立，x=y 不成立";
// - a relation gives the rule from the two verdicts to it (RelationRule);
// - a condition that lands says nothing (an empty text).
// A judged answer is told in the judgements' red when it is wrong and calmly when it is right.
// The texts are made once and kept.
struct Remark {
    const std::string& Text;
    ExplanationTone Tone = ExplanationTone::Calm;
};
Remark RemarkOn(const ExerciseState& before, int element, int place);

// What a verdict on the line of slot (SlotForward: P => Q, SlotConverse: Q => P) says of the line,
// whatever the verdict: "p⇒q 是真命题：" and its reason, or "p⇒q 是假命题，反例 " and its
// counterexample. Empty unless P and Q are two different conditions.
const std::string& LineRemark(int slot, int P, int Q);
