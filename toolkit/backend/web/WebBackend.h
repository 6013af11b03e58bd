#pragma once

#include <memory>

#include "toolkit/Backend.h"

namespace tk {

// The browser's side of the toolkit: one <canvas id="tavo">, pointer and key events translated
// by web_backend.js, alert() as the error box and the Fullscreen API. The page's events drive
// the program: the page hands each one over and has it handled at once
// (TApplication::HandleQueued), so waiting never blocks the page.
std::unique_ptr<Backend> CreateWebBackend();

}  // namespace tk
