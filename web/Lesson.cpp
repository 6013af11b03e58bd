#include "web/Lesson.h"

#include <emscripten.h>

#include <memory>
#include <span>

#include <ctime>

#include "app/ProgramConfig.h"
#include "app/Unit1.h"
#include "board/PageRecordStorage.h"
#include "toolkit/Application.h"
#include "toolkit/backend/web/WebBackend.h"
#include "toolkit/text/BakedText.h"
#include "web/BrowserPageStorage.h"

extern const std::uint8_t kBakedText[];
extern const std::size_t kBakedTextSize;

tk::TApplication* OpenLesson() {
    // The application lives as long as the page.
    auto* app = new tk::TApplication(tk::CreateWebBackend(), std::make_unique<tk::text::BakedTextEngine>(
                                                                 std::span(kBakedText, kBakedTextSize)));
    // The data files are embedded in the page's file system, where the executable would be; the
    // page's address takes the place of the desktop program's option --explain.
    // They carry the time the page started; dated back to the epoch, as files unchanged since
    // they were made, a picture reloaded at every move is decoded once, not at each move.
    EM_ASM({ FS.readdir('/tupian').forEach(function (name) {
        if (name !== '.' && name !== '..') FS.utime('/tupian/' + name, 0, 0); }); });
    ProgramConfig config = ProgramConfig::BesideExecutable();
    config.explain = EM_ASM_INT({ return Module.tavoExplainAsked() ? 1 : 0; }) != 0;
    // The mode's record lives in the page's local storage, as long as the page's address.
    static BrowserPageStorage page;
    config.records = std::make_shared<PageRecordStorage>(page);
    config.practiceSeed = std::uint64_t(std::time(nullptr));
    app->CreateForm(Form1, config);
    if (!app->ShowMainForm()) return nullptr;
    EM_ASM({ Module.tavoStarted(); });
    return app;
}
