#pragma once

#include <cstddef>

namespace tavo::test {

// Records the operator new requests made while the probe exists: the largest, to show that a
// decoder refuses a lying header before allocating for it, and how many and how large in all,
// to show that a path allocates nothing once warm. The test executable that links this replaces
// the global operator new. One probe at a time.
class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    std::size_t Largest() const;
    std::size_t Count() const;
    std::size_t Bytes() const;
};

}  // namespace tavo::test
