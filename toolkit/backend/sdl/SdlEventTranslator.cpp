/*
 * Turns SDL events into toolkit events, one at a time. Translate sends key events to Key and
 * window events to Window, and builds mouse events itself. Key stores SDL's modifier mask in
 * modifiers_, which later mouse events reuse. Window fills stale_ from the keysHeld_ callback when
 * the focus arrives and empties it when the focus leaves. ShiftOf drops a modifier whose key is
 * still in stale_, so a key held over from before the focus counts only after it is released and
 * pressed again.
 */
#include "toolkit/backend/sdl/SdlEventTranslator.h"

#include <utility>

namespace tk {
namespace {

// Maps the layout's key symbol, not the scancode. Return and keypad Enter both give kEnter, and
// any key not listed gives kOther, so it still produces an event.
TKey KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_TAB: return kTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kEnter;
        case SDLK_SPACE: return kSpace;
        case SDLK_ESCAPE: return kEscape;
        case SDLK_LEFT: return kLeft;
        case SDLK_RIGHT: return kRight;
        case SDLK_UP: return kUp;
        case SDLK_DOWN: return kDown;
        case SDLK_F1: return kF1;
        case SDLK_F2: return kF2;
        case SDLK_F3: return kF3;
        case SDLK_F4: return kF4;
        case SDLK_F11: return kF11;
        case SDLK_q: return kQ;
        default: return kOther;
    }
}

// Each modifier key with what it holds.
struct Modifier {
    SDL_Keymod mod;
    SDL_Scancode key;
    TShiftState state;
};
// Left and right keys of a pair are listed separately, so a stale left Shift can be ignored while
// a right Shift pressed here still gives ssShift.
constexpr Modifier kModifiers[] = {
    {KMOD_LSHIFT, SDL_SCANCODE_LSHIFT, ssShift}, {KMOD_RSHIFT, SDL_SCANCODE_RSHIFT, ssShift},
    {KMOD_LCTRL, SDL_SCANCODE_LCTRL, ssCtrl},    {KMOD_RCTRL, SDL_SCANCODE_RCTRL, ssCtrl},
    {KMOD_LALT, SDL_SCANCODE_LALT, ssAlt},       {KMOD_RALT, SDL_SCANCODE_RALT, ssAlt},
};

Event MouseAt(Event::Type type, int x, int y, const FramePlacement& where, TShiftState shift,
              TMouseButton button = mbLeft) {
    // The pointer's offset from the frame's origin is turned into client coordinates by the
    // placement's scale; the key field is kNone.
    return {type, where.scale.ToClient(x - where.originX), where.scale.ToClient(y - where.originY), button, kNone, shift};
}

}  // namespace

// Example: with mod holding KMOD_LSHIFT and KMOD_LCTRL, and left Shift in stale_, only ssCtrl is
// set.
TShiftState SdlEventTranslator::ShiftOf(Uint16 mod) const {
    TShiftState shift = 0;
    for (const Modifier& m : kModifiers)
        if ((mod & m.mod) && !stale_.count(m.key)) shift |= m.state;
    return shift;
}

SdlEventTranslator::SdlEventTranslator(KeysHeld keysHeld) : keysHeld_(std::move(keysHeld)) {}

std::optional<Event> SdlEventTranslator::Translate(const SDL_Event& e, const FramePlacement& where) {
    switch (e.type) {
        case SDL_QUIT: return Event{Event::Type::Quit};
        case SDL_MOUSEMOTION: return MouseAt(Event::Type::MouseMove, e.motion.x, e.motion.y, where, ShiftOf(modifiers_));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto type = e.type == SDL_MOUSEBUTTONDOWN ? Event::Type::MouseDown : Event::Type::MouseUp;
            const TShiftState shift = ShiftOf(modifiers_);
            switch (e.button.button) {
                case SDL_BUTTON_LEFT: return MouseAt(type, e.button.x, e.button.y, where, shift, mbLeft);
                case SDL_BUTTON_RIGHT: return MouseAt(type, e.button.x, e.button.y, where, shift, mbRight);
                case SDL_BUTTON_MIDDLE: return MouseAt(type, e.button.x, e.button.y, where, shift, mbMiddle);
                // The side buttons mean nothing to the lesson.
                default: return std::nullopt;
            }
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Key(e.key);
        case SDL_WINDOWEVENT: return Window(e.window);
        default: return std::nullopt;
    }
}

std::optional<Event> SdlEventTranslator::Key(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    // Stored before the stale checks, so the next mouse event sees the current mask even when this
    // key event is dropped.
    modifiers_ = key.keysym.mod;
    if (key.type == SDL_KEYUP) {
        // The release of a key held from before the focus ends its staleness and nothing else.
        if (stale_.erase(code)) return std::nullopt;
        Event up{Event::Type::KeyUp};
        up.key = KeyOf(key.keysym.sym);
        return up;
    }
    // A stale key stays in stale_ until it is released, so its auto-repeats are dropped as well.
    if (stale_.count(code)) return std::nullopt;
    Event out{Event::Type::KeyDown};
    out.key = KeyOf(key.keysym.sym);
    out.repeat = key.repeat != 0;
    out.shift = ShiftOf(key.keysym.mod);
    return out;
}

std::optional<Event> SdlEventTranslator::Window(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: {
            // Cleared first so that keys released while the window was unfocused do not stay
            // stale. Without a keysHeld_ callback, no key is stale.
            stale_.clear();
            if (keysHeld_)
                for (SDL_Scancode code : keysHeld_()) stale_.insert(code);
            return std::nullopt;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A modifier let go in another window would otherwise stay in the mask for mouse
            // events until the next key event.
            stale_.clear();
            modifiers_ = KMOD_NONE;
            return std::nullopt;
        // A leave that comes in the middle of a drag is passed on as well: the dispatcher knows
        // whether a button holds the pointer.
        case SDL_WINDOWEVENT_LEAVE: return Event{Event::Type::MouseLeave};
        case SDL_WINDOWEVENT_EXPOSED:
        // A resize is handled the same way as an exposure: the frame is redrawn.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Event{Event::Type::Expose};
        case SDL_WINDOWEVENT_CLOSE: return Event{Event::Type::Quit};
        default: return std::nullopt;
    }
}

}  // namespace tk
