#pragma once

#include <string>

struct SDL_Window;

namespace tk {

// The X resource database's text as the server held it when SDL connected (where desktops put
// Xft.dpi); empty off X11 or when none is set.
std::string X11ResourceText(SDL_Window* window);

}  // namespace tk
