/*
 * Keeps a bounded list of rectangles in which no part lies inside another.
 */
#include "toolkit/Region.h"

#include <algorithm>

namespace tk {

void Region::Add(const TRect& r) {
    if (r.Empty()) return;
    for (const TRect& p : parts_)
        if (Covers(p, r)) return;
    parts_.erase(std::remove_if(parts_.begin(), parts_.end(), [&](const TRect& p) { return Covers(r, p); }),
                 parts_.end());
    parts_.push_back(r);
    // The 65th part joins all of them into their bounding rectangle.
    if (parts_.size() > kMostParts) {
        const TRect all = Bounds();
        parts_.assign(1, all);
    }
}

TRect Region::Bounds() const {
    TRect all{};
    for (const TRect& p : parts_) all = Union(all, p);
    return all;
}

void Region::TakeInto(std::vector<TRect>& out) {
    out.clear();
    out.swap(parts_);
}

}  // namespace tk
