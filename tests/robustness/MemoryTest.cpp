// Memory: a scripted session of 10,000 drag moves and 1,000 drops keeps the resident set flat.
// Leaks are LeakSanitizer's and valgrind's to find (the sanitizer build runs this same test);
// this test measures growth, which a leak-free program can still show through caches that grow
// with use.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardItems.h"
#include "tests/robustness/Sanitizers.h"
#include "tests/support/AppHarness.h"

namespace {

constexpr int kTop = kBoardBounds.Top;
constexpr int kPaletteX = kPaletteButtonBounds.CentreX(), kPaletteY = kPaletteButtonBounds.CentreY();
constexpr int kClearX = kClearButtonBounds.CentreX(), kClearY = kClearButtonBounds.CentreY();
constexpr long kMovesPerDrag = 10;
constexpr long kDrops = 1000;          // 10,000 drag moves in all
constexpr long kWarmUpDrops = 100;     // before the first reading
// AddressSanitizer keeps freed blocks in a quarantine of up to 256 MB before reusing them; the
// warm-up churns through several times that, so the resident set is flat there too, but its
// allocator maps and unmaps large blocks on its own schedule, so it gets more room.
constexpr long kAllowedGrowth = kAddressSanitizer ? 16L << 20 : 2L << 20;

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct Drop {
    int element, slot;  // slot 0: released outside the board
};

// A whole exercise and a few drops that land nowhere, then the clear button: every stage, every
// kind of drop, and each drag previewed over ten moves.
constexpr Drop kCycle[] = {{7, SlotP}, {8, SlotRelation}, {14, SlotQ}, {1, SlotForward}, {1, SlotConverse},
                           {2, SlotConverse}, {3, 0}, {4, SlotRelation}, {6, SlotRelation}, {5, SlotP}};

class Session {
public:
    explicit Session(AppHarness& h) : h_(h) {}

    void Drops(long count) {
        for (long i = 0; i < count; ++i) {
            const Drop& d = kCycle[next_++ % std::size(kCycle)];
            DragOnce(d);
            if (next_ % std::size(kCycle) == 0) h_.Click(kClearX, kClearY);
        }
    }
    long moves = 0;

private:
    void DragOnce(const Drop& d) {
        const mt& from = BoardItems[d.element];
        const int fx = (from.Left + from.Right) / 2, fy = (from.Top + from.Bottom) / 2 + kTop;
        int tx = 700, ty = 600;
        if (d.slot != 0) {
            const mt& to = BoardItems[d.slot];
            tx = (to.Left + to.Right) / 2;
            ty = (to.Top + to.Bottom) / 2 + kTop;
        }
        h_.Down(fx, fy);
        for (long m = 1; m <= kMovesPerDrag; ++m) {
            h_.Move(fx + int((tx - fx) * m / kMovesPerDrag), fy + int((ty - fy) * m / kMovesPerDrag));
            ++moves;
        }
        h_.Up(tx, ty);
    }

    AppHarness& h_;
    std::size_t next_ = 0;
};

TEST(Memory, DragSessionKeepsTheResidentSetFlat) {
    AppHarness h;
    h.Start();
    h.Click(kPaletteX, kPaletteY);
    Session session(h);
    session.Drops(kWarmUpDrops);
    const long before = ResidentBytes();
    const long movesBefore = session.moves;
    session.Drops(kDrops);
    const long after = ResidentBytes();
    EXPECT_EQ(session.moves - movesBefore, kDrops * kMovesPerDrag);
    EXPECT_TRUE(h.backend().boxes.empty());
    EXPECT_FALSE(State().Dragging);

    std::printf("memory: resident %ld KiB after warm-up, %ld KiB after %ld drag moves and %ld drops (%+ld KiB)\n",
                before >> 10, after >> 10, session.moves - movesBefore, kDrops, (after - before) >> 10);
    RecordProperty("rss_before_kib", std::to_string(before >> 10));
    RecordProperty("rss_after_kib", std::to_string(after >> 10));
    EXPECT_LT(after - before, kAllowedGrowth) << "the resident set grew by " << ((after - before) >> 10) << " KiB";
}

}  // namespace
