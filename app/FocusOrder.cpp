#include "app/FocusOrder.h"

#include "app/Unit1.h"
#include "toolkit/FocusRing.h"

using namespace tk;

namespace {

// Arrow keys move within a group only.
enum Group { kStartGroup, kBoardGroup, kButtonGroup };

}  // namespace

std::vector<FocusTarget> LessonFocusOrder(TForm1& form) {
    if (!Started) {
        // The ring runs just inside the window's edges: the whole picture is the target.
        const TRect window{0, 0, form.ClientWidth(), form.ClientHeight()};
        return {{reinterpret_cast<std::uintptr_t>(&form), FocusRing::Inside(window), kStartGroup,
                 [&form] { form.FormClick(&form); }}};
    }
    std::vector<FocusTarget> order;
    // The board's elements and slots go here, before the buttons, in group kBoardGroup.
    for (TControl* button : {static_cast<TControl*>(form.cmdysk), static_cast<TControl*>(form.cmdqc),
                             static_cast<TControl*>(form.cmdhelp), static_cast<TControl*>(form.Cmdtc)})
        order.push_back(ControlTarget(*button, kButtonGroup));
    return order;
}
