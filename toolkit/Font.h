#pragma once

#include <string>

#include "toolkit/Types.h"

namespace tk {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2 };
using TFontStyles = unsigned;

// Size is in points; the pixel height follows at 96 pixels per inch.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8;
    TColor Color = clWindowText;
    TFontStyles Style = 0;

    int PixelHeight() const;
    bool operator==(const TFont&) const = default;
};

struct TBrush {
    TBrushStyle Style = bsSolid;
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
};

}  // namespace tk
