#include <gtest/gtest.h>

#include <cstdint>

#include "app/WindowIcon.h"
#include "assets/EmbeddedAssets.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace {

// The window icon's art has a white background; the window shows through it, and every other
// colour of the art is drawn as it is.
TEST(WindowIcon, OnlyTheWhiteBackgroundIsSeeThrough) {
    const auto file = assets::Get("mainicon.bmp");
    const tk::PixelImage art = tk::DecodeBmp({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    const tk::TIcon icon = WindowIcon(art);
    EXPECT_EQ(icon.colors.width, art.width);
    EXPECT_EQ(icon.colors.height, art.height);
    const std::vector<std::uint32_t> argb = icon.Argb();
    ASSERT_EQ(argb.size(), art.pixels.size());
    int seeThrough = 0, shown = 0;
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint32_t rgb = art.pixels[i] & 0xFFFFFF;
        if (rgb == 0xFFFFFF) {
            EXPECT_EQ(argb[i], 0u) << i;
            ++seeThrough;
        } else {
            EXPECT_EQ(argb[i], 0xFF000000u | rgb) << i;
            ++shown;
        }
    }
    EXPECT_GT(seeThrough, 0);
    EXPECT_GT(shown, 0);
}

}  // namespace
