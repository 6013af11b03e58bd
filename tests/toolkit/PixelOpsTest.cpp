#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/PixelOps.h"

using namespace tk;

namespace {

// Rows of lengths around the comparison's steps of sixteen pixels (and its four blocks of four),
// with one pixel differing at each place in turn: the copy must find exactly that pixel, copy it
// and leave the rest. A step that skipped a block or the tail would miss it.
TEST(CopyDifferingPixels, FindsALoneDifferenceAtEveryPlace) {
    for (int count : {1, 3, 4, 15, 16, 17, 31, 32, 33, 47, 64, 70, 640}) {
        for (int at = 0; at < count; ++at) {
            std::vector<std::uint32_t> from(count), to(count);
            for (int i = 0; i < count; ++i) from[i] = to[i] = 0x00102030u + i;
            from[at] ^= 0x00000100u;
            const TRect changed = CopyDifferingPixels(to.data(), from.data(), count, 5, 7);
            ASSERT_EQ(changed.Left, 5 + at) << count << " pixels, difference at " << at;
            ASSERT_EQ(changed.Right, 5 + at + 1) << count << " pixels, difference at " << at;
            ASSERT_EQ(changed.Top, 7);
            ASSERT_EQ(changed.Bottom, 8);
            ASSERT_EQ(to, from) << count << " pixels, difference at " << at;
        }
    }
}

TEST(CopyDifferingPixels, SameRowsReportNothingAndSpanCoversBothEnds) {
    std::vector<std::uint32_t> from(70, 0x00FFFFFFu), to(70, 0x00FFFFFFu);
    EXPECT_TRUE(CopyDifferingPixels(to.data(), from.data(), 70, 0, 0).Empty());
    EXPECT_TRUE(CopyDifferingPixels(to.data(), from.data(), 0, 0, 0).Empty());
    from[2] = 1;
    from[66] = 2;
    const TRect changed = CopyDifferingPixels(to.data(), from.data(), 70, 10, 0);
    EXPECT_EQ(changed.Left, 12);
    EXPECT_EQ(changed.Right, 77);
    EXPECT_EQ(to, from);
}

}  // namespace
