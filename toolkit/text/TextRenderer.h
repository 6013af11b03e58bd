#pragma once

#include <string>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk::text {

struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
};

// Metrics of the requested face itself, not of whatever fallback face supplies some glyphs.
FaceMetrics MetricsOf(const TFont& font);

// Advance width in whole pixels.
int WidthOf(const TFont& font, const std::string& text);

// Draws text with the top-left corner of its cell at (x, y): the baseline lies at y plus the
// requested face's ascent. Only pixels inside clip change; returns those that may have.
TRect Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font, const std::string& text);

// Font files (*.otf) in folder join the installed fonts. Takes effect when text is first measured
// or drawn; a folder that is missing adds nothing.
void AddFontFolder(const std::string& folder);

// The families asked for after a face whenever it is requested, in order; the face's name is
// matched without regard to case. A face with none is asked for as it is. Each face reads its
// stand-ins when it is first measured or drawn, so they are given before any text.
void SetStandIns(const std::string& face, const std::vector<std::string>& families);

// The fontconfig families tried for a requested face: its own name, then its stand-ins.
std::string FamilyList(const std::string& face);

}  // namespace tk::text
