#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "toolkit/text/Ink.h"
#include "toolkit/text/TextEngine.h"

namespace tk::text {

// Which face a request names; the colour matters to drawn ink only.
struct BakedFace {
    std::string name;
    int size = 0;
    unsigned style = 0;  // bold and italic only
    FaceMetrics metrics;
};

// Wraps an engine and notes every face, width and drawing asked of it, so that exactly those can
// be baked: measured and drawn once by the wrapped engine and stored.
class TextRecorder final : public TextEngine {
public:
    explicit TextRecorder(TextEngine& engine) : engine_(engine) {}
    FaceMetrics MetricsOf(const TFont& font) override;
    int WidthOf(const TFont& font, const std::string& text) override;
    TRect Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font, const std::string& text) override;

    // The faces, widths and ink of everything asked so far, in the form BakedTextEngine reads.
    std::vector<std::uint8_t> Bake();

private:
    int FaceIndex(const TFont& font);

    TextEngine& engine_;
    std::vector<TFont> faces_;
    std::map<std::pair<int, std::string>, bool> widths_;
    std::map<std::tuple<int, TColor, std::string>, bool> inks_;
};

// Serves text from baked data alone: the same metrics, widths and pixels as the engine that
// baked it. A request that was not baked throws, naming it.
class BakedTextEngine final : public TextEngine {
public:
    explicit BakedTextEngine(std::span<const std::uint8_t> baked);
    FaceMetrics MetricsOf(const TFont& font) override;
    int WidthOf(const TFont& font, const std::string& text) override;
    TRect Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font, const std::string& text) override;


private:
    int FaceIndex(const TFont& font) const;

    std::vector<BakedFace> faces_;
    std::map<std::pair<int, std::string>, int> widths_;
    std::map<std::tuple<int, TColor, std::string>, Ink> inks_;
};

}  // namespace tk::text
