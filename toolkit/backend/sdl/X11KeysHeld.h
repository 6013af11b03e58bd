#pragma once

#include <SDL_scancode.h>

#include <vector>

struct SDL_Window;

namespace tk {

// The keys the X server holds down at this moment, as SDL's scancodes. SDL itself learns of
// modifiers only when its window takes the focus, so a letter or function key held from
// before would reach the program as a fresh press with its first repeat. Empty off X11.
std::vector<SDL_Scancode> X11KeysHeld(SDL_Window* window);

}  // namespace tk
