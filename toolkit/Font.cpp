#include "toolkit/Font.h"

#include <cmath>

namespace tk {

// The original platform ran at 96 pixels per inch and rounded the height to whole pixels.
int TFont::PixelHeight() const { return int(std::lround(Size * 96.0 / 72.0)); }

}  // namespace tk
