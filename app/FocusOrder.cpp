#include "app/FocusOrder.h"

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "toolkit/FocusRing.h"

using namespace tk;

namespace {

// Arrow keys move within a group only.
enum Group { kStartGroup, kBoardGroup, kButtonGroup };

}  // namespace

std::vector<FocusTarget> LessonFocusOrder(TForm1& form) {
    if (!form.Started()) {
        // The ring runs just inside the window's edges: the whole picture is the target.
        const TRect window{0, 0, form.ClientWidth(), form.ClientHeight()};
        return {{reinterpret_cast<std::uintptr_t>(&form), FocusRing::Inside(window), kStartGroup,
                 [&form] { form.FormClick(&form); }}};
    }
    std::vector<FocusTarget> order;
    Exercise& exercise = form.BoardExercise();
    for (const int item : exercise.Reachable()) {
        const BoardItem& r = BoardItems[std::size_t(item)];
        const TRect bounds{r.Left, r.Top + kBoardBounds.Top, r.Right, r.Bottom + kBoardBounds.Top};
        // Reachable lists slots only while an element is held: the arrows go to them first.
        FocusTarget target{reinterpret_cast<std::uintptr_t>(&r), bounds, kBoardGroup,
                           [&exercise, item] { exercise.Choose(item); }};
        target.arrowFirst = !IsElement(item);
        order.push_back(std::move(target));
    }
    for (TControl* button : {static_cast<TControl*>(form.cmdysk), static_cast<TControl*>(form.cmdqc),
                             static_cast<TControl*>(form.cmdhelp), static_cast<TControl*>(form.Cmdtc)}) {
        FocusTarget target = ControlTarget(*button, kButtonGroup);
        // As a click on a button would, pressing it by key puts a held element back first.
        target.activate = [&exercise, button] {
            exercise.LetGo();
            button->Click();
        };
        order.push_back(std::move(target));
    }
    return order;
}
