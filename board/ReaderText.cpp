#include "board/ReaderText.h"

#include <optional>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardWords.h"
#include "board/ExerciseState.h"

namespace {

// What a cell is called; the verdict cells by the implication line they judge.
const char* CellName(int slot) {
    switch (slot) {
        case SlotP: return "P格";
        case SlotQ: return "Q格";
        case SlotForward: return "P⇒Q的判断格";
        case SlotConverse: return "Q⇒P的判断格";
        default: return "关系格";
    }
}

std::string Judgement(const ExerciseState& s, int slot) {
    const std::optional<bool> right = s.Judged(slot);
    return right ? "，" + JudgementText(*right) : std::string();
}

std::string Line(int from, int to) { return SpokenCaption(from) + " ⇒ " + SpokenCaption(to); }

// What a cell shows: empty, or its element with the judgement under it.
std::string CellState(const ExerciseState& s, int slot) {
    const SlotContent& c = s.Slot(slot);
    return c.Filled ? SpokenCaption(c.Content) + Judgement(s, slot) : "空";
}

bool NewlyPlaced(const ExerciseState& before, const ExerciseState& after, int slot) {
    const SlotContent &b = before.Slot(slot), &a = after.Slot(slot);
    return a.Filled && (!b.Filled || b.Content != a.Content || before.Judged(slot) != after.Judged(slot));
}

bool AnyFilled(const ExerciseState& s) {
    for (const SlotContent& c : s.Slots)
        if (c.Filled) return true;
    return false;
}

// The element carried where the pupil sees it: one that may move now.
int Carried(const ExerciseState& s) { return s.Dragging && s.Draggable(s.DragItem) ? s.DragItem : NoElement; }

}  // namespace

std::string SpokenCaption(int element) {
    return element == ConditionSquares ? "x²=y²" : BoardItems[std::size_t(element)].Caption;
}

std::string EntryName(const ExerciseState& s, int item) {
    if (!IsElement(item)) {
        std::string name = CellName(item);
        // The verdict cells lie under the lines they judge once those show.
        if (item == SlotForward && s.PSideShown) name += "（" + Line(s.P(), s.Q()) + "）";
        if (item == SlotConverse && s.QSideShown) name += "（" + Line(s.Q(), s.P()) + "）";
        return name + "，" + CellState(s, item);
    }
    std::string name = IsCondition(item) ? "条件 " + SpokenCaption(item) : SpokenCaption(item);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        if (s.Slot(slot).Filled && s.Slot(slot).Content == item)
            name += std::string("，在") + CellName(slot) + Judgement(s, slot);
    return name;
}

std::string Narrate(const ExerciseState& before, const ExerciseState& after) {
    std::vector<std::string> said;
    if (before.Stage == StageNoPalette && after.Stage != StageNoPalette) {
        std::string palette = "显示命题元素：";
        for (int e = FirstCondition; e <= LastCondition; ++e)
            palette += SpokenCaption(e) + (e == LastCondition ? "" : "，");
        said.push_back(palette);
    }
    if (AnyFilled(before) && !AnyFilled(after)) said.push_back("已清除，五个格子都空了");
    const int was = Carried(before), now = Carried(after);
    if (now != NoElement && now != was) said.push_back("拿起 " + SpokenCaption(now));
    bool placed = false;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (!NewlyPlaced(before, after, slot)) continue;
        const int e = after.Slot(slot).Content;
        said.push_back(SpokenCaption(e) + " 放入" + CellName(slot) + Judgement(after, slot));
        placed = placed || e == was;
    }
    if (was != NoElement && now != was && !placed) said.push_back(SpokenCaption(was) + " 放回原处");
    if (!before.PSideShown && after.PSideShown)
        said.push_back("出现两行：" + Line(after.P(), after.Q()) + "，" + Line(after.Q(), after.P()));
    if (!after.Explanation.empty() && after.Explanation != before.Explanation) said.push_back(after.Explanation);
    std::string text;
    for (const std::string& s : said) {
        text += s;
        // An explanation may end with its own mark.
        if (!s.ends_with("。") && !s.ends_with("？") && !s.ends_with("！")) text += "。";
    }
    return text;
}
