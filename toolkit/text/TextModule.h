#pragma once

#include <string>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/codecs/PixelImage.h"
#include "toolkit/text/TextRenderer.h"
#include "toolkit/Types.h"

namespace tk::text {

// What the text module hands the program: the renderer's functions. Both sides are built
// together, so C++ types cross the boundary as they are.
struct ModuleFunctions {
    FaceMetrics (*metricsOf)(const TFont& font);
    int (*widthOf)(const TFont& font, const std::string& text);
    TRect (*draw)(PixelImage& target, const TRect& clip, int x, int y, const TFont& font, const std::string& text);
    std::string (*familyList)(const std::string& face);
    void (*setStandIns)(const std::string& face, const std::vector<std::string>& families);
    void (*addFontFolder)(const std::string& folder);
};

// The module's file name, beside the executable, and its one exported symbol.
inline constexpr const char* kModuleFile = "libtavo_text.so";
inline constexpr const char* kModuleEntry = "tavo_text_functions";

}  // namespace tk::text
