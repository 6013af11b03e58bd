#include <emscripten.h>

#include "app/HelpViewer.h"

// The browser shows the help pages of the embedded data in a new tab; the compiled help file
// has no viewer there, and a tab is a new one each time, as the browser's own links open them.
// The browser keeps nothing of the tabs it opens.
struct HelpViewer::Viewer {};

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

void HelpViewer::Open(const std::string&, const std::string& htmlPath) {
    EM_ASM({ Module.tavoOpenHelp(UTF8ToString($0)); }, htmlPath.c_str());
}

bool HelpViewer::Running() const { return false; }
