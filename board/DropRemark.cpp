#include "board/DropRemark.h"

#include <array>

#include "board/Conditions.h"
#include "board/DropCheck.h"
#include "board/Explanation.h"
#include "board/Judgement.h"

namespace {

// The line a verdict judges is named as its cell's heading names it.
std::string MakeLineRemark(const char* line, int a, int b) {
    if (Implies(a, b)) return std::string(line) + " 是真命题：" + ReasonItHolds(a, b);
    return std::string(line) + " 是假命题，反例 " + Counterexample(a, b);
}

// For each ordered pair P, Q: what a verdict on P => Q says, then one on Q => P.
const std::array<std::array<std::string, 2>, kPairCount>& LineRemarks() {
    static const auto remarks = [] {
        std::array<std::array<std::string, 2>, kPairCount> all;
        for (int i = 0; i < kPairCount; ++i) {
            const auto [p, q] = PairAt(i);
            all[std::size_t(i)] = {MakeLineRemark("p⇒q", p, q), MakeLineRemark("q⇒p", q, p)};
        }
        return all;
    }();
    return remarks;
}

const std::string kNothing;

}  // namespace

const std::string& LineRemark(int slot, int P, int Q) {
    if (!IsPair(P, Q) || (slot != SlotForward && slot != SlotConverse)) return kNothing;
    return LineRemarks()[std::size_t(PairIndex(P, Q))][slot == SlotForward ? 0 : 1];
}

Remark RemarkOn(const ExerciseState& before, int element, int place) {
    if (const std::string& why = RefusalReason(before, element, place); !why.empty()) return {why};
    const DropAnswer answer = AnswerOf(before, element, place);
    const ExplanationTone tone = answer == DropAnswer::Wrong ? ExplanationTone::Mistake : ExplanationTone::Calm;
    if (IsVerdictWord(element)) return {LineRemark(place, before.P(), before.Q()), tone};
    if (IsRelationPhrase(element)) return {RelationRule(before.P(), before.Q()), tone};
    return {kNothing};
}
