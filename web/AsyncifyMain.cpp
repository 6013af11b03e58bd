// The same lesson with the program's own blocking loop kept whole under Asyncify: waiting
// sleeps until the page has queued an event. Built only to measure what that costs (see the
// README); the page ships the build of main.cpp.
#include <emscripten.h>

#include "toolkit/Application.h"
#include "web/Lesson.h"

// The loop handles the events; the page only learns whether the lesson has ended.
extern "C" EMSCRIPTEN_KEEPALIVE int tavo_pump() { return !tk::Application || tk::Application->Terminated() ? 1 : 0; }

int main() {
    tk::TApplication* app = OpenLesson();
    if (!app) return 1;
    app->Run();
    EM_ASM({ Module.tavoPump(); });
    return 0;
}
