#pragma once

#include <string>

struct SDL_Window;

namespace tk {

// SDL writes the legacy WM_NAME in the process's locale, which for a program that never sets
// one turns Chinese into mojibake typed as Latin-1. On X11 this writes it again as compound
// text, as Xlib's own conversion does, so window lists that read WM_NAME show the name too.
void NameX11Window(SDL_Window* window, const std::string& utf8Name);

}  // namespace tk
