#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/FocusTarget.h"
#include "toolkit/TrackedControl.h"
#include "toolkit/Types.h"

namespace tk {

class TForm;

// The one place that decides where a key goes. The form's actions see every key first; what
// they leave moves the focus through the form's FocusOrder (Tab, Shift+Tab,
// arrows) or uses the focused target (Enter, Space), a control from the key's press to its
// release. While a mouse button is held the pointer's press owns the input: those keys then do
// nothing. The ring shows only after a key: a mouse press hides it and the focus waits where
// it was.
class KeyDispatcher {
public:
    explicit KeyDispatcher(TForm& form) : form_(form), pressed_(form) {}

    void Press(TKey key, TShiftState shift, bool repeat);
    void Release(TKey key);
    // A mouse press hides the ring and gives up a control pressed by key, without its click.
    void PointerPressed();
    // Whether a key does anything here, so that a host may keep it from its own use.
    bool Uses(TKey key, TShiftState shift) const;

    // The focused target's id, 0 for none.
    std::uintptr_t Focused() const { return focused_; }
    // Puts the focus on a target and shows the ring, as Tab would.
    void Focus(std::uintptr_t id);
    // The same for a target reached from outside the keys (a screen reader's element); nothing
    // when no such target is there now, or while a mouse button is held.
    void FocusFromOutside(std::uintptr_t id);
    // The focused target while the ring shows, else 0.
    std::uintptr_t RingTarget() const { return ringShown_ ? focused_ : 0; }
    // The rectangle the ring surrounds now; empty when no ring shows. A focused target that
    // has gone from the list hands the focus to the first target.
    TRect RingAround();

private:
    // Tab, the arrows, Enter and Space, without Ctrl or Alt.
    static bool Navigates(TKey key, TShiftState shift);
    std::vector<FocusTarget> Targets() const;
    // The focused target's place in the list, or -1.
    static int IndexOf(const std::vector<FocusTarget>& list, std::uintptr_t id);
    void Step(int direction);
    void Arrow(int dx, int dy);
    void Activate(TKey key);
    // The control pressed by key shows its look again, without a click.
    void GiveUpPress();
    // A key that finds no ring shows it first, on the focus or else the first target.
    bool ShowRingFirst();

    TForm& form_;
    std::uintptr_t focused_ = 0;
    bool ringShown_ = false;
    // The control that Enter or Space holds down, the key and the target's id.
    TrackedControl pressed_;
    TKey pressedKey_ = kNone;
    std::uintptr_t pressedId_ = 0;
};

}  // namespace tk
