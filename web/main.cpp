// The lesson in a browser page. The page's events drive the program: each one is handed over
// and handled at once (tavo_pump), so nothing ever blocks the page.
#include <emscripten.h>

#include "toolkit/Application.h"
#include "web/Lesson.h"

// Handles what the page queued; 1 once the lesson has ended.
extern "C" EMSCRIPTEN_KEEPALIVE int tavo_pump() {
    if (!tk::Application) return 1;
    tk::Application->HandleQueued();
    return tk::Application->Terminated() ? 1 : 0;
}

// main returns; the page's events go on driving the program.
int main() { return OpenLesson() ? 0 : 1; }
