// The lesson in a browser page. The page's events drive the program: each one is handed over
// and handled at once (tavo_pump), so nothing ever blocks the page.
#include <emscripten.h>

#include <memory>
#include <span>

#include "app/Unit1.h"
#include "toolkit/Application.h"
#include "toolkit/backend/web/WebBackend.h"
#include "toolkit/text/BakedText.h"

extern const std::uint8_t kBakedText[];
extern const std::size_t kBakedTextSize;

// Handles what the page queued; 1 once the lesson has ended.
extern "C" EMSCRIPTEN_KEEPALIVE int tavo_pump() {
    if (!tk::Application) return 1;
    tk::Application->HandleQueued();
    return tk::Application->Terminated() ? 1 : 0;
}

int main() {
    // The application lives as long as the page: main returns, the page's events go on.
    auto* app = new tk::TApplication(tk::CreateWebBackend(), std::make_unique<tk::text::BakedTextEngine>(
                                                                 std::span(kBakedText, kBakedTextSize)));
    app->CreateForm(Form1);
    if (!app->ShowMainForm()) return 1;
    EM_ASM({ Module.tavoStarted(); });
    return 0;
}
