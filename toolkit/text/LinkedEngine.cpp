#include "toolkit/text/TextEngine.h"

// The text functions this executable links (the Pango renderer itself, or the loader that
// forwards to it) serve every canvas unless the program hands another engine.
namespace tk::text {
namespace {

class LinkedFunctions final : public TextEngine {
public:
    FaceMetrics MetricsOf(const TFont& font) override { return text::MetricsOf(font); }
    int WidthOf(const TFont& font, const std::string& text) override { return text::WidthOf(font, text); }
    TRect Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font,
               const std::string& text) override {
        return text::Draw(target, clip, x, y, font, text);
    }
};

const bool registered = [] {
    static LinkedFunctions engine;
    SetLinkedEngine(&engine);
    return true;
}();

}  // namespace
}  // namespace tk::text
