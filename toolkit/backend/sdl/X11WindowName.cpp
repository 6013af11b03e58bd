/*
 * Rewrites the window's WM_NAME from UTF-8 as compound text through Xlib; returns without change
 * off X11 or when the conversion fails.
 */
#include "toolkit/backend/sdl/X11WindowName.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tk {

void NameX11Window(SDL_Window* window, const std::string& utf8Name) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Copied because Xlib's list takes non-const char pointers.
    std::string name = utf8Name;
    char* list[] = {name.data()};
    XTextProperty property{};
    if (Xutf8TextListToTextProperty(info.info.x11.display, list, 1, XStdICCTextStyle, &property) != Success) return;
    XSetTextProperty(info.info.x11.display, info.info.x11.window, &property, XA_WM_NAME);
    XFree(property.value);
    // Flushed so the new property reaches the server without waiting for SDL's next request.
    XFlush(info.info.x11.display);
}

}  // namespace tk
