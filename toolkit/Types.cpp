/*
 * Rectangle helpers in which any empty result becomes the default rectangle.
 */
#include "toolkit/Types.h"

#include <algorithm>

namespace tk {

TRect Intersect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    // Example: {0,0,10,10} and {20,0,30,10} give Left 20 and Right 10, which is empty, so {} comes
    // back.
    if (r.Empty()) return {};
    return r;
}

TRect Union(const TRect& a, const TRect& b) {
    // Empty inputs are ignored, so an empty rectangle never stretches the union toward the origin.
    if (a.Empty()) return b.Empty() ? TRect{} : b;
    if (b.Empty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Edges may coincide, so a rectangle covers itself.
bool Covers(const TRect& outer, const TRect& inner) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace tk
