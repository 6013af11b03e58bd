#pragma once

#include <cstdint>
#include <span>

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/codecs/BmpLayout.h"

namespace tk {

// Expands BI_RLE8 or BI_RLE4 data (everything from the pixel offset to the end of the file).
// Throws EInvalidGraphic when the stream ends without an end-of-bitmap escape or the picture is
// too large for the stream that describes it.
PixelImage DecodeBmpRle(const BmpLayout& layout, std::span<const std::uint8_t> stream);

}  // namespace tk
