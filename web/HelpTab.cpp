#include <emscripten.h>

#include "app/HelpViewer.h"

// The browser shows the help pages of the embedded data in a new tab; the compiled help file
// has no viewer there.
std::string FindHelpViewer() { return {}; }

void OpenHelpFile(const std::string&, const std::string& htmlPath) {
    EM_ASM({ Module.tavoOpenHelp(UTF8ToString($0)); }, htmlPath.c_str());
}
