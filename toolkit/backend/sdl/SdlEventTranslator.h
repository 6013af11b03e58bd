#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/backend/FramePlacement.h"

namespace tk {

// Turns SDL's events into the toolkit's event records, and nothing else: it touches neither the
// window nor SDL's queue, so every case can be checked without a display.
//
// Keys that were already down when the window took the focus (the shortcut that closed the
// program before this one, still held) are not the learner's word to this window: such a key,
// and such a modifier, does nothing until it has been released and pressed again here.
//
// SDL's mouse events carry no modifiers, and SDL_GetModState answers for the last event SDL has
// taken from the X server, which may come after the mouse event in the queue. A mouse event gets
// the modifiers of the key event before it instead, in the queue's own order.
class SdlEventTranslator {
public:
    // The keys the keyboard holds at this moment; asked when the window takes the focus.
    using KeysHeld = std::function<std::vector<SDL_Scancode>()>;

    explicit SdlEventTranslator(KeysHeld keysHeld);

    // The record for one native event, or nothing when the event means nothing to the program.
    std::optional<Event> Translate(const SDL_Event& native, const FramePlacement& where);

private:
    std::optional<Event> Key(const SDL_KeyboardEvent& key);
    std::optional<Event> Window(const SDL_WindowEvent& window);
    // The modifiers of SDL's mask that count here: those whose key went down in this window.
    TShiftState ShiftOf(Uint16 mod) const;

    KeysHeld keysHeld_;
    // Keys down since before the focus came, not yet released.
    std::set<SDL_Scancode> stale_;
    // SDL's modifier mask as of the last key event.
    Uint16 modifiers_ = KMOD_NONE;
};

}  // namespace tk
