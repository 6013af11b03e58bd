#include "toolkit/Types.h"

#include <algorithm>

namespace tk {

TRect Intersect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    if (r.Empty()) return {};
    return r;
}

}  // namespace tk
