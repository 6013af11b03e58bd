#include "toolkit/KeyDispatcher.h"

#include <cstdlib>
#include <limits>

#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace tk {

std::vector<FocusTarget> KeyDispatcher::Targets() const {
    return form_.FocusOrder ? form_.FocusOrder() : std::vector<FocusTarget>{};
}

int KeyDispatcher::IndexOf(const std::vector<FocusTarget>& list, std::uintptr_t id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (id != 0 && list[i].id == id) return int(i);
    return -1;
}

void KeyDispatcher::Press(TKey key, TShiftState shift, bool repeat) {
    // A held key repeats only where repeating is harmless: moving the focus.
    const bool moves = key == kTab || key == kLeft || key == kRight || key == kUp || key == kDown;
    if (repeat && !moves) return;
    for (const Action& action : form_.Actions) {
        if (!action.Takes(key, shift) || !action.perform) continue;
        // The action may change the list it stands in: it runs from a copy.
        const auto perform = action.perform;
        if (perform()) return;
    }
    if (!Navigates(key, shift)) return;
    // A mouse button held is a press in progress: a key must not move or use a target under it.
    if (form_.Mouse().Capturing()) return;
    switch (key) {
        case kTab: Step(shift & ssShift ? -1 : 1); break;
        case kLeft: Arrow(-1, 0); break;
        case kRight: Arrow(1, 0); break;
        case kUp: Arrow(0, -1); break;
        case kDown: Arrow(0, 1); break;
        case kEnter:
        case kSpace: Activate(key); break;
        default: break;
    }
}

bool KeyDispatcher::Navigates(TKey key, TShiftState shift) {
    if (shift & (ssCtrl | ssAlt)) return false;
    return key == kTab || key == kLeft || key == kRight || key == kUp || key == kDown || key == kEnter ||
           key == kSpace;
}

bool KeyDispatcher::Uses(TKey key, TShiftState shift) const {
    if (Navigates(key, shift)) return true;
    for (const Action& action : form_.Actions)
        if (action.Takes(key, shift)) return true;
    return false;
}

void KeyDispatcher::Release(TKey key) {
    if (key != pressedKey_) return;
    TControl* control = pressed_.Get();
    const std::uintptr_t id = pressedId_;
    pressed_.Set(nullptr);
    pressedKey_ = kNone;
    if (!control) return;
    const std::vector<FocusTarget> list = Targets();
    const int i = IndexOf(list, id);
    // The click may destroy, hide or disable its control; then it shows no look any more.
    const TrackedControl clicked(form_, control);
    if (i >= 0 && list[std::size_t(i)].control == control && list[std::size_t(i)].activate)
        list[std::size_t(i)].activate();
    if (clicked.Get()) control->ReleaseByKey();
}

void KeyDispatcher::PointerPressed() {
    ringShown_ = false;
    GiveUpPress();
}

void KeyDispatcher::GiveUpPress() {
    TControl* control = pressed_.Get();
    pressed_.Set(nullptr);
    pressedKey_ = kNone;
    if (control) control->ReleaseByKey();
}

void KeyDispatcher::Focus(std::uintptr_t id) {
    if (id != focused_) GiveUpPress();
    focused_ = id;
    ringShown_ = true;
}

void KeyDispatcher::FocusFromOutside(std::uintptr_t id) {
    if (form_.Mouse().Capturing() || IndexOf(Targets(), id) < 0) return;
    Focus(id);
}

TRect KeyDispatcher::RingAround() {
    if (!ringShown_) return {};
    const std::vector<FocusTarget> list = Targets();
    int i = IndexOf(list, focused_);
    if (i < 0 && !list.empty()) {
        i = 0;
        focused_ = list[0].id;
    }
    return i < 0 ? TRect{} : list[std::size_t(i)].bounds;
}

bool KeyDispatcher::ShowRingFirst() {
    if (ringShown_ && IndexOf(Targets(), focused_) >= 0) return false;
    ringShown_ = true;
    RingAround();
    return true;
}

void KeyDispatcher::Step(int direction) {
    const std::vector<FocusTarget> list = Targets();
    if (list.empty()) return;
    const int n = int(list.size());
    const int i = IndexOf(list, focused_);
    const int next = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
    Focus(list[std::size_t(next)].id);
}

// The nearest target of the same group whose centre lies that way; being off to the side
// counts double, so the target straight ahead wins over a nearer one beside it. Targets marked
// arrowFirst are looked for before the others.
void KeyDispatcher::Arrow(int dx, int dy) {
    if (ShowRingFirst()) return;
    const std::vector<FocusTarget> list = Targets();
    const FocusTarget& from = list[std::size_t(IndexOf(list, focused_))];
    const int fx = from.bounds.Left + from.bounds.Right, fy = from.bounds.Top + from.bounds.Bottom;
    std::uintptr_t to = 0;
    for (const bool firstOnly : {true, false}) {
        long best = std::numeric_limits<long>::max();
        for (const FocusTarget& t : list) {
            if (t.id == from.id || t.group != from.group || (firstOnly && !t.arrowFirst)) continue;
            const long ox = t.bounds.Left + t.bounds.Right - fx, oy = t.bounds.Top + t.bounds.Bottom - fy;
            const long ahead = ox * dx + oy * dy;
            if (ahead <= 0) continue;
            const long score = ahead + 2 * std::labs(ox * dy - oy * dx);
            if (score < best) {
                best = score;
                to = t.id;
            }
        }
        if (to) break;
    }
    if (to) Focus(to);
}

// A control is pressed through its own look and clicked at the key's release; any other
// target acts at once.
void KeyDispatcher::Activate(TKey key) {
    if (ShowRingFirst()) return;
    const std::vector<FocusTarget> list = Targets();
    const FocusTarget& target = list[std::size_t(IndexOf(list, focused_))];
    if (TControl* control = target.control) {
        if (pressed_.Get() || !control->Visible() || !control->Enabled()) return;
        pressed_.Set(control);
        pressedKey_ = key;
        pressedId_ = target.id;
        control->PressByKey();
        return;
    }
    // The list may change under the action: it runs from a copy.
    const auto action = target.activate;
    if (action) action();
}

}  // namespace tk
