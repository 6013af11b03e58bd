#pragma once

struct SDL_Window;

namespace tk {

// Brings to the front the top-level windows that the process, or a process it started, shows
// on the window's X display: asks the window manager to activate them, and raises them
// directly where no window manager runs. False when no such window was found.
bool RaiseX11WindowsOf(SDL_Window* window, int process);

}  // namespace tk
