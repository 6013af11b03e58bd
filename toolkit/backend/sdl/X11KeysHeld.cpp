#include "toolkit/backend/sdl/X11KeysHeld.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace tk {

std::vector<SDL_Scancode> X11KeysHeld(SDL_Window* window) {
    std::vector<SDL_Scancode> held;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return held;
    Display* display = info.info.x11.display;
    char keys[32];
    XQueryKeymap(display, keys);
    for (int keycode = 8; keycode < 256; ++keycode) {
        if (!(keys[keycode / 8] & (1 << (keycode % 8)))) continue;
        // Through the key's name in the server's layout rather than a table of our own: SDL
        // knows the X names of the keys it has codes for, and maps them back by the same layout.
        const KeySym symbol = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0);
        const char* name = symbol == NoSymbol ? nullptr : XKeysymToString(symbol);
        if (!name) continue;
        const SDL_Keycode key = SDL_GetKeyFromName(name);
        if (key == SDLK_UNKNOWN) continue;
        const SDL_Scancode code = SDL_GetScancodeFromKey(key);
        if (code != SDL_SCANCODE_UNKNOWN) held.push_back(code);
    }
    return held;
}

}  // namespace tk
