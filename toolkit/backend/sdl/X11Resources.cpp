#include "toolkit/backend/sdl/X11Resources.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace tk {

std::string X11ResourceText(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    // Xlib read the property when the connection opened: this asks the server nothing.
    const char* text = XResourceManagerString(info.info.x11.display);
    return text ? text : "";
}

}  // namespace tk
