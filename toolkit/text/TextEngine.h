#pragma once

#include <string>

#include "toolkit/Font.h"
#include "toolkit/codecs/PixelImage.h"
#include "toolkit/text/TextRenderer.h"
#include "toolkit/Types.h"

namespace tk::text {

// Measures and draws text for every canvas. The program hands one to the application, as it
// hands it a backend; where none was handed, the engine linked into the executable serves.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    // Metrics of the requested face itself, not of whatever fallback face supplies some glyphs.
    virtual FaceMetrics MetricsOf(const TFont& font) = 0;
    // Advance width in whole pixels.
    virtual int WidthOf(const TFont& font, const std::string& text) = 0;
    // Draws text with the top-left corner of its cell at (x, y): the baseline lies at y plus the
    // face's ascent. Only pixels inside clip change; returns those that may have.
    virtual TRect Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font,
                       const std::string& text) = 0;
};

// The engine every canvas uses now. Throws when no engine was handed and none is linked in.
TextEngine& CurrentEngine();
// Hands the canvases an engine (not owned); nullptr goes back to the linked-in one.
void UseEngine(TextEngine* engine);
// Called once by the engine an executable links in, before main.
void SetLinkedEngine(TextEngine* engine);

}  // namespace tk::text
