#pragma once

#include <cstdint>

namespace tk {

// Largest picture any decoder accepts, in pixels (8192 x 8192). The program's own pictures are
// a few hundred thousand pixels; the cap only stops a header that claims gigapixels from making
// us allocate for them.
inline constexpr std::uint64_t kMaxImagePixels = std::uint64_t{1} << 26;

}  // namespace tk
