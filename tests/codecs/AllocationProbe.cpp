/*
 * Replaces the global operator new and delete for the whole test binary, so every new goes through
 * here; the shared state is the four atomics. Constructing an AllocationProbe zeroes the counts,
 * then turns probing on. Each new then adds to count and bytes and raises largest, and the
 * destructor turns probing off. Allocation still comes from malloc and free, probe or not.
 */
#include "tests/codecs/AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> probing{false};
std::atomic<std::size_t> largest{0};
std::atomic<std::size_t> count{0};
std::atomic<std::size_t> bytes{0};

}  // namespace

void* operator new(std::size_t size) {
    if (probing.load(std::memory_order_relaxed)) {
        count.fetch_add(1, std::memory_order_relaxed);
        bytes.fetch_add(size, std::memory_order_relaxed);
        std::size_t seen = largest.load(std::memory_order_relaxed);
        // If another thread stores a value first, compare_exchange_weak reloads seen and the loop
        // checks again. With seen 64 and size 128, it stores 128. If 256 was stored in the
        // meantime, seen becomes 256 and the loop stops.
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
    }
    // A zero-byte request asks malloc for 1 byte, so that new still returns a real block.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

// Both deletes free with free, matching the malloc above.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace tavo::test {

// The counts are zeroed before probing starts, so only requests made during this probe count.
AllocationProbe::AllocationProbe() {
    largest.store(0);
    count.store(0);
    bytes.store(0);
    probing.store(true);
}

AllocationProbe::~AllocationProbe() { probing.store(false); }

std::size_t AllocationProbe::Largest() const { return largest.load(); }
std::size_t AllocationProbe::Count() const { return count.load(); }
std::size_t AllocationProbe::Bytes() const { return bytes.load(); }

}  // namespace tavo::test
