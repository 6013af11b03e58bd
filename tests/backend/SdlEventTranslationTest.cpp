/*
 * Covers `SdlEventTranslator`, which turns one SDL event into at most one toolkit `Event`. Mouse
 * positions are mapped back through the frame's placement into client coordinates. Keys are mapped
 * to `TKey` values, and buttons other than left, right and middle, along with the wheel, are
 * dropped. The translator keeps state between calls. At each focus gain it asks its callback for
 * the keys held down; those keys, and modifiers held from before, give nothing or do not count
 * until they are pressed again. The modifiers of the latest key event are carried onto the mouse
 * events that follow.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "toolkit/backend/sdl/SdlEventTranslator.h"

using namespace tk;

namespace {

// Fills both `type` fields, since SDL events carry the type in the union's common field and in the
// member's own.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Wheel() {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Down(SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    return KeyEvent(SDL_KEYDOWN, code, sym, mod, repeat);
}
SDL_Event Up(SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE) { return KeyEvent(SDL_KEYUP, code, sym, mod); }

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// Turns a result into text, so that `EXPECT_EQ` compares whole records and failures show them
// readably. Mouse records carry their position, plus the button for presses and releases. Key
// presses carry the key, the shift state and any repeat. Releases carry only the key.
std::string Describe(const std::optional<Event>& e) {
    if (!e) return "nothing";
    std::string out;
    switch (e->type) {
        case Event::Type::MouseMove: out = "move"; break;
        case Event::Type::MouseDown: out = "down"; break;
        case Event::Type::MouseUp: out = "up"; break;
        case Event::Type::MouseLeave: out = "leave"; break;
        case Event::Type::MouseCancel: out = "cancel"; break;
        case Event::Type::KeyDown: out = "key"; break;
        case Event::Type::KeyUp: out = "key up"; break;
        case Event::Type::Focus: out = "focus"; break;
        case Event::Type::Expose: out = "expose"; break;
        case Event::Type::Quit: out = "quit"; break;
    }
    switch (e->type) {
        case Event::Type::MouseMove:
        case Event::Type::MouseDown:
        case Event::Type::MouseUp:
            out += " " + std::to_string(e->x) + "," + std::to_string(e->y);
            if (e->type != Event::Type::MouseMove) out += " button " + std::to_string(static_cast<int>(e->button));
            if (e->shift) out += " shift " + std::to_string(e->shift);
            break;
        case Event::Type::KeyDown:
            out += " " + std::to_string(static_cast<int>(e->key)) + " shift " + std::to_string(e->shift) +
                   (e->repeat ? " repeat" : "");
            break;
        case Event::Type::KeyUp: out += " " + std::to_string(static_cast<int>(e->key)); break;
        default: break;
    }
    return out;
}

// Chooses the type by the first letter: 'm' for a move, 'd' for a press, and anything else for a
// release.
std::string Mouse(const char* what, int x, int y, TMouseButton b = mbLeft, TShiftState shift = 0) {
    return Describe(Event{what[0] == 'm'   ? Event::Type::MouseMove
                          : what[0] == 'd' ? Event::Type::MouseDown
                                           : Event::Type::MouseUp,
                          x, y, b, kNone, shift});
}

std::string Key(TKey key, TShiftState shift = 0, bool repeat = false) {
    Event e{Event::Type::KeyDown};
    e.key = key;
    e.shift = shift;
    e.repeat = repeat;
    return Describe(e);
}

std::string KeyUp(TKey key) {
    Event e{Event::Type::KeyUp};
    e.key = key;
    return Describe(e);
}

const FramePlacement kWindowed{DisplayScale(1), 0, 0};
// 1920x1080 in full screen: the frame at twice its size, centred.
const FramePlacement kFullScreen{DisplayScale(2), 320, 58};

TEST(SdlEventTranslation, OneNativeEventGivesOneRecordOrNone) {
    const struct {
        const char* what;
        SDL_Event native;
        FramePlacement where;
        std::string want;
    } rows[] = {
        {"left press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 95, 459), kWindowed, Mouse("down", 95, 459)},
        {"right release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20), kWindowed, Mouse("up", 10, 20, mbRight)},
        {"middle press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 2), kWindowed, Mouse("down", 1, 2, mbMiddle)},
        {"side button ignored", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 2), kWindowed, "nothing"},
        {"wheel ignored", Wheel(), kWindowed, "nothing"},
        {"move", Motion(639, 481), kWindowed, Mouse("move", 639, 481)},
        // Captured after a press inside: positions outside the window stay outside the client area.
        {"captured move left of and above the window", Motion(-5, -1), kWindowed, Mouse("move", -5, -1)},
        {"captured release right of and below the window", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 500),
         kWindowed, Mouse("up", 700, 500)},
        {"full screen: a press on the frame", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320 + 191, 58 + 919),
         kFullScreen, Mouse("down", 95, 459)},
        {"full screen: the frame's first pixel", Motion(320, 58), kFullScreen, Mouse("move", 0, 0)},
        {"full screen: one pixel into the left border", Motion(319, 58), kFullScreen, Mouse("move", -1, 0)},
        {"full screen: the frame's last pixel", Motion(320 + 1279, 58 + 963), kFullScreen, Mouse("move", 639, 481)},
        {"full screen: the border right of the frame", Motion(320 + 1280, 58), kFullScreen, Mouse("move", 640, 0)},
        {"leave, also in the middle of a drag", WindowEvent(SDL_WINDOWEVENT_LEAVE), kWindowed, "leave"},
        {"expose", WindowEvent(SDL_WINDOWEVENT_EXPOSED), kWindowed, "expose"},
        {"new size", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), kFullScreen, "expose"},
        {"enter", WindowEvent(SDL_WINDOWEVENT_ENTER), kWindowed, "nothing"},
        {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), kWindowed, "nothing"},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), kWindowed, "nothing"},
        {"close", WindowEvent(SDL_WINDOWEVENT_CLOSE), kWindowed, "quit"},
        {"quit", Quit(), kWindowed, "quit"},
        {"F1", Down(SDL_SCANCODE_F1, SDLK_F1), kWindowed, Key(kF1)},
        {"F2", Down(SDL_SCANCODE_F2, SDLK_F2), kWindowed, Key(kF2)},
        {"F3", Down(SDL_SCANCODE_F3, SDLK_F3), kWindowed, Key(kF3)},
        {"F4", Down(SDL_SCANCODE_F4, SDLK_F4), kWindowed, Key(kF4)},
        {"F11", Down(SDL_SCANCODE_F11, SDLK_F11), kWindowed, Key(kF11)},
        {"Ctrl+Q", Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), kWindowed, Key(kQ, ssCtrl)},
        {"right Ctrl+Q", Down(SDL_SCANCODE_Q, SDLK_q, KMOD_RCTRL), kWindowed, Key(kQ, ssCtrl)},
        {"Shift+Tab", Down(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_RSHIFT), kWindowed, Key(kTab, ssShift)},
        {"Alt+F1", Down(SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT), kWindowed, Key(kF1, ssAlt)},
        {"caps and num lock are no modifiers", Down(SDL_SCANCODE_Q, SDLK_q, KMOD_CAPS | KMOD_NUM), kWindowed, Key(kQ)},
        {"a held arrow repeats", Down(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, true), kWindowed, Key(kLeft, 0, true)},
        {"keypad Enter", Down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), kWindowed, Key(kEnter)},
        {"a key the lesson does not use", Down(SDL_SCANCODE_A, SDLK_a), kWindowed, Key(kOther)},
        {"a key's release", Up(SDL_SCANCODE_RETURN, SDLK_RETURN), kWindowed, KeyUp(kEnter)},
    };
    for (const auto& row : rows) {
        // A fresh translator for each row, with nothing held at focus, so no state leaks between
        // rows.
        SdlEventTranslator translator([] { return std::vector<SDL_Scancode>{}; });
        // In full screen, the window position less the origin is divided by 2, rounding down. 320
        // + 191 gives 95, and 319 gives -1, one pixel into the border. SDL's leave and expose pass
        // through as such, and a size change becomes an expose. Close and quit both become quit.
        // Enter and focus changes give nothing.
        EXPECT_EQ(Describe(translator.Translate(row.native, row.where)), row.want) << row.what;
    }
}

// Native events after the window took the focus with the keys given held, and the record each
// must give.
struct AfterFocus {
    const char* what;
    std::vector<SDL_Scancode> heldAtFocus;
    std::vector<SDL_Event> events;
    std::vector<std::string> want;
};

void ExpectRecords(const AfterFocus& row) {
    SCOPED_TRACE(row.what);
    // Captures the row by reference, so the callback returns the keys listed for this row whenever
    // the translator asks.
    SdlEventTranslator translator([&] { return row.heldAtFocus; });
    // The focus gain itself gives no record, but it is when the held keys are taken in.
    EXPECT_EQ(Describe(translator.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), kWindowed)), "nothing");
    ASSERT_EQ(row.events.size(), row.want.size());
    for (std::size_t i = 0; i < row.events.size(); ++i)
        EXPECT_EQ(Describe(translator.Translate(row.events[i], kWindowed)), row.want[i]) << "event " << i;
}

// Keys down before the window took the focus: the quit shortcut still held from the program
// closed just before, for one.
TEST(SdlEventTranslation, KeysHeldWhenTheFocusComesDoNothingUntilPressedAgain) {
    // A held key gives nothing, including its repeats and its release, until it has been released
    // and pressed again. A modifier held since the focus is left out of the shift state, even on a
    // key pressed fresh. A modifier pressed after the focus counts, as the right Ctrl shows beside
    // a held left one.
    const AfterFocus rows[] = {
        {"Ctrl and Q held: Q's repeats are no shortcut",
         {SDL_SCANCODE_LCTRL, SDL_SCANCODE_Q},
         {Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL, true)},
         {"nothing", "nothing"}},
        {"Ctrl held, Q's auto-repeat unknown to the keyboard state: Ctrl does not count",
         {SDL_SCANCODE_LCTRL},
         {Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL, true)},
         {Key(kQ), Key(kQ, 0, true)}},
        {"both released, then Ctrl+Q pressed again",
         {SDL_SCANCODE_LCTRL, SDL_SCANCODE_Q},
         {Up(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), Up(SDL_SCANCODE_LCTRL, SDLK_LCTRL), Down(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL),
          Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL)},
         {"nothing", "nothing", Key(kOther, ssCtrl), Key(kQ, ssCtrl)}},
        {"Q released and pressed again under the old Ctrl",
         {SDL_SCANCODE_LCTRL, SDL_SCANCODE_Q},
         {Up(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL)},
         {"nothing", Key(kQ)}},
        {"the other Ctrl pressed here counts",
         {SDL_SCANCODE_LCTRL},
         {Down(SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_LCTRL | KMOD_RCTRL), Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RCTRL)},
         {Key(kOther, ssCtrl), Key(kQ, ssCtrl)}},
        {"F11 held: no full screen", {SDL_SCANCODE_F11}, {Down(SDL_SCANCODE_F11, SDLK_F11)}, {"nothing"}},
        {"F1 held, another key works", {SDL_SCANCODE_F1}, {Down(SDL_SCANCODE_TAB, SDLK_TAB)}, {Key(kTab)}},
    };
    for (const AfterFocus& row : rows) ExpectRecords(row);
}

// SDL's mouse events carry no modifiers: each takes those of the key event before it, under
// the same rule for keys held from before the focus.
TEST(SdlEventTranslation, AMouseEventCarriesTheModifiersOfTheKeyEventBeforeIt) {
    // Shift is cleared by its own release (the key-up record shows no Shift). Caps lock is no
    // modifier, a held Shift does not count, and a lost focus clears the modifiers, so a move
    // after it has none.
    const AfterFocus rows[] = {
        {"Shift pressed: a move and a press with Shift",
         {},
         {Down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), Motion(5, 6), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6)},
         {Key(kOther, ssShift), Mouse("move", 5, 6, mbLeft, ssShift), Mouse("down", 5, 6, mbLeft, ssShift)}},
        {"Shift released between the press and the release",
         {},
         {Down(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2),
          Up(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_NONE), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 2)},
         {Key(kOther, ssShift), Mouse("down", 1, 2, mbLeft, ssShift), KeyUp(kOther), Mouse("up", 1, 2)}},
        {"Ctrl and Alt with a right press",
         {},
         {Down(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL), Down(SDL_SCANCODE_RALT, SDLK_RALT, KMOD_LCTRL | KMOD_RALT),
          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 3, 4)},
         {Key(kOther, ssCtrl), Key(kOther, ssCtrl | ssAlt), Mouse("down", 3, 4, mbRight, ssCtrl | ssAlt)}},
        {"caps lock is no modifier",
         {},
         {Down(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_CAPS), Motion(9, 9)},
         {Key(kOther), Mouse("move", 9, 9)}},
        {"Shift held from before the focus does not count",
         {SDL_SCANCODE_LSHIFT},
         {Down(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 7, 8)},
         {Key(kTab), Mouse("down", 7, 8)}},
        {"the focus lost takes the modifiers with it",
         {},
         {Down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Motion(1, 1)},
         {Key(kOther, ssShift), "nothing", Mouse("move", 1, 1)}},
    };
    for (const AfterFocus& row : rows) ExpectRecords(row);
}

TEST(SdlEventTranslation, AFocusRegainedForgetsWhatWasHeldAtTheLastOne) {
    // Captured by reference below, so clearing it changes what the second focus gain reads.
    std::vector<SDL_Scancode> held{SDL_SCANCODE_LCTRL, SDL_SCANCODE_Q};
    SdlEventTranslator translator([&] { return held; });
    translator.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), kWindowed);
    EXPECT_EQ(Describe(translator.Translate(Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), kWindowed)), "nothing");
    // Released while another window had the focus: this window never saw the releases.
    translator.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), kWindowed);
    // Emptying the held keys before the focus returns makes the same Ctrl+Q a shortcut again. That
    // shows the held keys are read afresh at each focus gain.
    held.clear();
    translator.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), kWindowed);
    EXPECT_EQ(Describe(translator.Translate(Down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL), kWindowed)), Key(kQ, ssCtrl));
}

}  // namespace
