/*
 * Checks the desktop icons the build draws: each size is loaded from its PNG bytes through a cairo
 * read callback and its pixels are read straight from the image surface. The 32-pixel icon must
 * match the embedded window bitmap pixel for pixel, with white turned transparent. Larger sizes
 * are compared part by part against that bitmap, using a colour classifier, and must use many
 * colours.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/assets/PictureFiles.h"

using namespace picture_files;

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// All sizes the icon theme holds; the tests check the first three properties on every one of them.
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// One of the desktop icons as the build draws them for the icon theme.
Surface LoadIcon(int size) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    // The icon's path inside the build, such as packaging/icons/48x48/apps/tavo.png.
    const Bytes file = BuildFile("packaging/icons/" + name + "/apps/tavo.png");
    struct Reader {
        const Bytes& bytes;
        std::size_t at = 0;
    } reader{file};
    // Cairo asks for exact byte counts; when fewer than length bytes remain the read fails instead
    // of copying past the end.
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes.data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    // A failed decode still yields a surface, in an error state, which the tests check with
    // cairo_surface_status before reading pixels.
    return Surface(cairo_image_surface_create_from_png_stream(read, &reader), &cairo_surface_destroy);
}

// Cairo's premultiplied ARGB word of one pixel.
std::uint32_t Argb(cairo_surface_t* s, int x, int y) {
    // Flushing makes pending drawing visible in the data pointer before it is read directly.
    cairo_surface_flush(s);
    // Rows are stride bytes apart, which may exceed width * 4; the product is widened before the
    // pointer arithmetic.
    const unsigned char* row = cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}
// Alpha occupies the top byte of cairo's ARGB32 word.
int Alpha(std::uint32_t argb) { return static_cast<int>(argb >> 24); }

// The parts of the art, told apart by colour alone.
enum class Part { Background, Disc, Flash, Column };

// Flash is tested before disc, and any colour matching neither counts as column; background is
// never returned here, so callers decide it from white or alpha first.
Part PartOf(std::uint32_t rgb) {
    const int r = Red(rgb), g = Green(rgb), b = Blue(rgb);
    if (r > 150 && g > 100 && b < 80) return Part::Flash;
    if (g - r > 40 && b - r > 40) return Part::Disc;
    return Part::Column;
}

TEST(DesktopIcons, EachSizeIsASquarePngWithATransparentBackground) {
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        const Surface icon = LoadIcon(size);
        ASSERT_EQ(cairo_surface_status(icon.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_format(icon.get()), CAIRO_FORMAT_ARGB32);
        EXPECT_EQ(cairo_image_surface_get_width(icon.get()), size);
        EXPECT_EQ(cairo_image_surface_get_height(icon.get()), size);
        // The art leaves the right-hand corners free; a white box would make the icon a tile.
        for (const auto& [x, y] : {std::pair{size - 1, 0}, {size - 1, size - 1}})
            EXPECT_EQ(Alpha(Argb(icon.get(), x, y)), 0) << x << "," << y;
        // Counts fully opaque pixels; more than a third must be opaque, e.g. over 85 of 256 at 16
        // pixels.
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) opaque += Alpha(Argb(icon.get(), x, y)) == 255;
        EXPECT_GT(opaque, size * size / 3);
    }
}

TEST(DesktopIcons, ThirtyTwoPixelsAreTheWindowIconsOwn) {
    const tk::PixelImage window = Decode(Embedded("mainicon.bmp"));
    const Surface icon = LoadIcon(32);
    ASSERT_EQ(cairo_surface_status(icon.get()), CAIRO_STATUS_SUCCESS);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const std::uint32_t want = At(window, x, y);
            const std::uint32_t got = Argb(icon.get(), x, y);
            // White is the window icon's background and nothing else.
            if (want == 0xFFFFFF)
                EXPECT_EQ(got, 0u) << x << "," << y;
            else
                EXPECT_EQ(got, 0xFF000000u | want) << x << "," << y;
        }
    }
}

TEST(DesktopIcons, LargerSizesDrawTheSameDesign) {
    // Each pixel of the 32-pixel window icon against the middle of its square in a larger
    // icon: the disc, the flash and the column stand in the same places.
    const tk::PixelImage window = Decode(Embedded("mainicon.bmp"));
    for (const int size : {48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const Surface icon = LoadIcon(size);
        ASSERT_EQ(cairo_surface_status(icon.get()), CAIRO_STATUS_SUCCESS);
        int same = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const std::uint32_t small = At(window, x, y);
                const Part want = small == 0xFFFFFF ? Part::Background : PartOf(small);
                // Samples the centre of each source pixel's scaled square: at 64, x=0 reads 1; at
                // 48, x=31 reads 63*48/64 = 47.
                const std::uint32_t big = Argb(icon.get(), (2 * x + 1) * size / 64, (2 * y + 1) * size / 64);
                // Pixels more than half transparent count as background, matching white in the
                // window icon.
                const Part got = Alpha(big) < 128 ? Part::Background : PartOf(big);
                same += want == got;
            }
        }
        // At least 972 of the 1024 sampled pixels must agree, leaving room for antialiased edges.
        EXPECT_GE(same, 32 * 32 * 95 / 100);
    }
}

TEST(DesktopIcons, LargerSizesUseMoreThanSixteenColours) {
    for (const int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const Surface icon = LoadIcon(size);
        ASSERT_EQ(cairo_surface_status(icon.get()), CAIRO_STATUS_SUCCESS);
        std::vector<std::uint32_t> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) colours.push_back(Argb(icon.get(), x, y));
        std::sort(colours.begin(), colours.end());
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
        // Distinct words after sort and unique; the larger icons need at least 65.
        EXPECT_GT(colours.size(), 64u);
    }
}

}  // namespace
