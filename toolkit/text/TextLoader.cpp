#include <dlfcn.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/text/TextModule.h"

// The program's text functions, forwarded to the text module, which is loaded with the first
// text. Pango, Cairo, fontconfig and the twenty-odd libraries beneath them cost more to load
// than all the rest of the start-up, and the title screen draws no text.
namespace tk::text {
namespace {

// Settings made before the module is loaded are handed to it, in order, as it loads.
using Setting = std::function<void(const ModuleFunctions&)>;
std::vector<Setting>& PendingSettings() {
    static std::vector<Setting> settings;
    return settings;
}

const ModuleFunctions* LoadModule() {
    // Beside the executable only, by its full path: no search path picks another file.
    const std::string path = TApplication::ExeFolder() + kModuleFile;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error("Cannot load " + path + ": " + dlerror());
    using Entry = const ModuleFunctions* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kModuleEntry));
    if (!entry) throw std::runtime_error("Cannot load " + path + ": " + dlerror());
    const ModuleFunctions* functions = entry();
    for (const Setting& setting : PendingSettings()) setting(*functions);
    PendingSettings().clear();
    return functions;
}

const ModuleFunctions*& Loaded() {
    static const ModuleFunctions* functions = nullptr;
    return functions;
}

// A failed load throws and leaves nothing behind, so the next text tries again.
const ModuleFunctions& Module() {
    if (!Loaded()) Loaded() = LoadModule();
    return *Loaded();
}

// A setting reaches the module at once when it is loaded, else as it loads.
void Settle(Setting setting) {
    if (Loaded())
        setting(*Loaded());
    else
        PendingSettings().push_back(std::move(setting));
}

}  // namespace

FaceMetrics MetricsOf(const TFont& font) { return Module().metricsOf(font); }

int WidthOf(const TFont& font, const std::string& text) { return Module().widthOf(font, text); }

TRect Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font, const std::string& text) {
    return Module().draw(target, clip, x, y, font, text);
}

std::string FamilyList(const std::string& face) { return Module().familyList(face); }

void SetStandIns(const std::string& face, const std::vector<std::string>& families) {
    Settle([=](const ModuleFunctions& m) { m.setStandIns(face, families); });
}

void AddFontFolder(const std::string& folder) {
    Settle([=](const ModuleFunctions& m) { m.addFontFolder(folder); });
}

}  // namespace tk::text
