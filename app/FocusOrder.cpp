#include "app/FocusOrder.h"

#include "app/MainFormGeometry.h"
#include "app/WindowName.h"
#include "board/BoardGeometry.h"
#include "board/ReaderText.h"
#include "toolkit/Control.h"
#include "toolkit/FocusRing.h"

using namespace tk;

namespace {

// Arrow keys move within a group only.
enum Group { kStartGroup, kBoardGroup, kButtonGroup };

// The title picture is no control and no board entry; no object lives at this address.
constexpr std::uintptr_t kTitleId = 1;

}  // namespace

bool InRing(const Action& action) {
    return action.control && action.control->Visible() && action.control->Enabled();
}

std::vector<FocusTarget> LessonFocusOrder(bool started, const TRect& window, const std::function<void()>& start,
                                          Exercise* exercise, const std::vector<Action>& actions) {
    // The ring runs just inside the window's edges: the whole picture is the target.
    if (!started)
        return {{kTitleId, FocusRing::Inside(window), kStartGroup, start, nullptr, false,
                 std::string(kWindowName) + "，开始上课"}};
    std::vector<FocusTarget> order;
    for (const int item : exercise ? exercise->Reachable() : std::vector<int>{}) {
        const BoardItem& r = BoardItems[std::size_t(item)];
        const TRect bounds{r.Left, r.Top + kBoardBounds.Top, r.Right, r.Bottom + kBoardBounds.Top};
        // Reachable lists slots only while an element is held: the arrows go to them first.
        order.push_back({reinterpret_cast<std::uintptr_t>(&r), bounds, kBoardGroup,
                         [exercise, item] { exercise->Choose(item); }, nullptr, !IsElement(item),
                         EntryName(exercise->State(), item)});
    }
    for (const Action& action : actions) {
        // A button reaches the ring only where it can be pressed.
        if (!InRing(action)) continue;
        TControl* button = action.control;
        FocusTarget target = ControlTarget(*button, kButtonGroup);
        target.name = action.name;
        // As a click on a button would, pressing it by key puts a held element back first.
        target.activate = [exercise, button] {
            if (exercise) exercise->LetGo();
            button->Click();
        };
        order.push_back(std::move(target));
    }
    return order;
}
