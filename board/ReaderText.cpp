/*
 * Puts the exercise into Chinese sentences for a screen reader. EntryName describes one element or
 * cell as it stands now, and Narrate compares two ExerciseState values and tells what differs, in
 * a fixed order. Both build a single std::string through the small Append helpers below. Those
 * helpers take captions from BoardItems and verdicts from ExerciseState::Judged, so an element is
 * worded the same way in both.
 */
#include "board/ReaderText.h"

#include <optional>

#include "board/BoardGeometry.h"
#include "board/BoardWords.h"
#include "board/ExerciseState.h"

namespace {

// What a cell is called; the verdict cells by the implication line they judge.
const char* CellName(int slot) {
    // Every slot not matched by the four named cases is called the relation cell.
    switch (slot) {
        case SlotP: return "P格";
        case SlotQ: return "Q格";
        case SlotForward: return "P⇒Q的判断格";
        case SlotConverse: return "Q⇒P的判断格";
        default: return "关系格";
    }
}

// Each helper below appends to text, which keeps the page's code small.
void AppendJudgement(std::string& text, const ExerciseState& s, int slot) {
    // Nothing is appended for a slot not yet judged; otherwise a comma, then JudgementText of the
    // verdict.
    if (const std::optional<bool> right = s.Judged(slot)) text.append("，").append(JudgementText(*right));
}

// An element's caption as it is read: x²=y² with its raised 2s.
void AppendCaption(std::string& text, int element) {
    text.append(element == ConditionSquares ? "x²=y²" : BoardItems[std::size_t(element)].Caption);
}

void AppendLine(std::string& text, int from, int to) {
    AppendCaption(text, from);
    text.append(" ⇒ ");
    AppendCaption(text, to);
}

bool NewlyPlaced(const ExerciseState& before, const ExerciseState& after, int slot) {
    const SlotContent &b = before.Slot(slot), &a = after.Slot(slot);
    // A cell counts as newly placed when it is filled now and either was empty, held another
    // element or was judged differently, so a changed verdict on the same element is told again.
    return a.Filled && (!b.Filled || b.Content != a.Content || before.Judged(slot) != after.Judged(slot));
}

bool AnyFilled(const ExerciseState& s) {
    for (const SlotContent& c : s.Slots)
        if (c.Filled) return true;
    return false;
}

// Ends a sentence, unless it ends with its own mark (an explanation may).
void EndSentence(std::string& text) {
    if (!text.ends_with("。") && !text.ends_with("？") && !text.ends_with("！")) text.append("。");
}

// The element carried where the pupil sees it: one that may move now.
int Carried(const ExerciseState& s) { return s.Dragging && s.Draggable(s.DragItem) ? s.DragItem : NoElement; }

}  // namespace

std::string EntryName(const ExerciseState& s, int item) {
    std::string name;
    // Slots and elements are told apart by IsElement; a slot's name is followed by what it holds,
    // or by 空 when it is empty.
    if (!IsElement(item)) {
        name = CellName(item);
        // The verdict cells lie under the lines they judge once those show.
        if ((item == SlotForward && s.PSideShown) || (item == SlotConverse && s.QSideShown)) {
            name.append("（");
            item == SlotForward ? AppendLine(name, s.P(), s.Q()) : AppendLine(name, s.Q(), s.P());
            name.append("）");
        }
        name.append("，");
        const SlotContent& c = s.Slot(item);
        if (!c.Filled) return name.append("空");
        AppendCaption(name, c.Content);
        AppendJudgement(name, s, item);
        return name;
    }
    // An element's name goes on to list every cell it lies in, each with its verdict; an element
    // in no cell is only its caption.
    if (IsCondition(item)) name = "条件 ";
    AppendCaption(name, item);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (!s.Slot(slot).Filled || s.Slot(slot).Content != item) continue;
        name.append("，在").append(CellName(slot));
        AppendJudgement(name, s, slot);
    }
    return name;
}

std::string Narrate(const ExerciseState& before, const ExerciseState& after) {
    std::string text;
    // The palette is announced only on the step where the stage leaves StageNoPalette, with the
    // conditions in their order.
    if (before.Stage == StageNoPalette && after.Stage != StageNoPalette) {
        text = "显示命题元素：";
        for (int e = FirstCondition; e <= LastCondition; ++e) {
            AppendCaption(text, e);
            text.append(e == LastCondition ? "。" : "，");
        }
    }
    if (AnyFilled(before) && !AnyFilled(after)) text.append("已清除，五个格子都空了。");
    const int was = Carried(before), now = Carried(after);
    if (now != NoElement && now != was) {
        text.append("拿起 ");
        AppendCaption(text, now);
        text.append("。");
    }
    bool placed = false;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (!NewlyPlaced(before, after, slot)) continue;
        const int e = after.Slot(slot).Content;
        AppendCaption(text, e);
        text.append(" 放入").append(CellName(slot));
        AppendJudgement(text, after, slot);
        text.append("。");
        // When the element that was carried lands in some cell, the 放回原处 sentence below is not
        // added.
        placed = placed || e == was;
    }
    // A carried element that stopped being carried and landed in no cell is told as put back.
    if (was != NoElement && now != was && !placed) {
        AppendCaption(text, was);
        text.append(" 放回原处。");
    }
    if (!before.PSideShown && after.PSideShown) {
        text.append("出现两行：");
        AppendLine(text, after.P(), after.Q());
        text.append("，");
        AppendLine(text, after.Q(), after.P());
        text.append("。");
    }
    // An explanation is read only when it differs from the one before, so an unchanged explanation
    // is not read twice.
    if (!after.Explanation.empty() && after.Explanation != before.Explanation) {
        text.append(after.Explanation);
        EndSentence(text);
    }
    return text;
}
