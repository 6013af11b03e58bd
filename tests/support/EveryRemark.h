#pragma once

#include <set>
#include <string>
#include <utility>

#include "board/DropRemark.h"

// Every text the mode 讲解 can say of a drop, with its tone: what RemarkOn makes of each element
// let go over each entry of the board, in each stage, with every pair in P and Q (and P or Q
// alone), each verdict right or wrong.
inline std::set<std::pair<std::string, ExplanationTone>> EveryRemark() {
    std::set<std::pair<std::string, ExplanationTone>> all;
    for (const int stage : {StageNoPalette, StagePQ, StageVerdicts, StageRelation})
        for (int p = NoElement; p <= LastCondition; p = p ? p + 1 : FirstCondition)
            for (int q = NoElement; q <= LastCondition; q = q ? q + 1 : FirstCondition)
                for (const int right : {0, 1, 2, 3}) {
                    ExerciseState s;
                    s.Stage = stage;
                    s.Slot(SlotP) = {p != NoElement, p};
                    s.Slot(SlotQ) = {q != NoElement, q};
                    s.ForwardCorrect = right & 1;
                    s.ConverseCorrect = right & 2;
                    for (int element = 1; element <= LastElement; ++element)
                        for (int place = NoElement; place <= kLastItem; ++place) {
                            const Remark r = RemarkOn(s, element, place);
                            if (!r.Text.empty()) all.insert({r.Text, r.Tone});
                        }
                }
    return all;
}
