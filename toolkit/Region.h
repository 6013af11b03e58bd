#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/Types.h"

namespace tk {

// A few rectangles kept apart: during a drag the words drawn on the board lie far from each
// other, and the rectangle around them all is most of the board. Past a handful they are
// joined into that one rectangle, so that the work per rectangle stays bounded.
class Region {
public:
    void Add(const TRect& r);
    bool Empty() const { return parts_.empty(); }
    const std::vector<TRect>& Parts() const { return parts_; }
    TRect Bounds() const;
    void Clear() { parts_.clear(); }
    // Moves the parts into out, whose storage the region takes back, and leaves it empty: a
    // region emptied again and again allocates nothing.
    void TakeInto(std::vector<TRect>& out);

private:
    static constexpr std::size_t kMostParts = 64;
    std::vector<TRect> parts_;
};

}  // namespace tk
