#pragma once

#include <cstddef>

namespace tavo::test {

// Records the largest single operator new request made while the probe exists, to show that a
// decoder refuses a lying header before allocating for it. The test executable that links this
// replaces the global operator new. One probe at a time.
class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    std::size_t Largest() const;
};

}  // namespace tavo::test
