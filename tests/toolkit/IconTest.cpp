/*
 * Checks that TIcon::Argb makes fully clear pixels wherever the mask is set and opaque ones
 * elsewhere, with no colour (white included) ever turning clear. Colours beyond the mask's last
 * entry come out opaque.
 */
#include <gtest/gtest.h>

#include "toolkit/Icon.h"

using namespace tk;

namespace {

// The mask alone decides what is see-through: no colour is, white included.
TEST(IconMask, TheMaskAloneMakesPixelsSeeThrough) {
    TIcon icon;
    icon.colors = {3, 2, {0xFFFFFF, 0x000000, 0x12ABCD, 0xFFFFFF, 0x000000, 0x12ABCD}};
    icon.mask = {false, false, false, true, true, true};
    const std::vector<std::uint32_t> want = {0xFFFFFFFF, 0xFF000000, 0xFF12ABCD, 0, 0, 0};
    EXPECT_EQ(icon.Argb(), want);
}

TEST(IconMask, PixelsPastTheMaskAreShown) {
    TIcon icon;
    icon.colors = {2, 1, {0x00FF00, 0xFFFFFF}};
    icon.mask = {true};
    const std::vector<std::uint32_t> want = {0, 0xFFFFFFFF};
    EXPECT_EQ(icon.Argb(), want);
}

}  // namespace
