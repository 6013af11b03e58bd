#include <gtest/gtest.h>

#include <list>
#include <random>
#include <string>
#include <vector>

#include "toolkit/PixelOps.h"
#include "toolkit/text/TextRenderer.h"

using namespace tk;

namespace {

PixelImage Blank(int w, int h, TColor c = clWhite) {
    return {w, h, std::vector<std::uint32_t>(std::size_t(w) * std::size_t(h), c)};
}

TFont Face(const char* name, int size, TFontStyles style, TColor color) {
    TFont f;
    f.Name = name;
    f.Size = size;
    f.Style = style;
    f.Color = color;
    return f;
}

// Drawing keeps what it needs for each buffer it draws on. Whatever the order of buffers,
// clips, colours and faces, and whatever changed the pixels in between, a buffer drawn on
// again must come out as a buffer seen for the first time does.
TEST(TextTargets, ABufferDrawnOnAgainMatchesOneSeenForTheFirstTime) {
    // More buffers than are kept, two of them of one size.
    std::vector<PixelImage> buffers = {Blank(200, 60), Blank(200, 60), Blank(120, 90),
                                       Blank(90, 120), Blank(300, 40), Blank(64, 64)};
    // Kept alive, so that every reference has an address that was never drawn on before.
    std::list<PixelImage> references;
    const TFont faces[] = {Face("times new roman", 14, fsItalic, clBlack), Face("华文细黑", 11, fsBold, clRed),
                           Face("MS Sans Serif", 8, 0, RGB(0, 0, 200))};
    const char* const texts[] = {"x=y , x=0 , y=0 , x>3 , xy=0 ", "x=0或y=0", "判断错误", "2"};
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int step = 0; step < 300; ++step) {
        PixelImage& target = buffers[std::size_t(pick(0, int(buffers.size()) - 1))];
        // Pixels changed outside the text drawing, as a picture copy or a fill changes them.
        if (pick(0, 2) == 0)
            FillPixels(target, {pick(0, 50), pick(0, 30), pick(20, 150), pick(10, 80)}, RGB(pick(0, 255), 200, 100));
        const TRect clip = pick(0, 1) ? TRect{0, 0, target.width, target.height}
                                      : TRect{pick(0, 40), pick(0, 20), pick(20, 140), pick(10, 70)};
        const TFont& font = faces[pick(0, 2)];
        const char* text = texts[pick(0, 3)];
        const int x = pick(-10, 80), y = pick(-10, 40);
        PixelImage& reference = references.emplace_back(target);
        text::Draw(target, clip, x, y, font, text);
        text::Draw(reference, clip, x, y, font, text);
        ASSERT_EQ(target.pixels, reference.pixels) << "step " << step << ": " << text;
    }
}

// The same memory laid out anew, as a buffer freed and another allocated in its place with
// the same number of pixels: text must follow the new width.
TEST(TextTargets, TheSamePixelsWithAnotherWidthAreANewLayout) {
    const TFont font = Face("times new roman", 14, fsItalic, clBlack);
    PixelImage buffer = Blank(100, 50);
    text::Draw(buffer, {0, 0, 100, 50}, 5, 5, font, "x=y");
    const std::uint32_t* before = buffer.pixels.data();
    buffer.width = 50;
    buffer.height = 100;
    FillPixels(buffer, {0, 0, 50, 100}, clWhite);
    ASSERT_EQ(buffer.pixels.data(), before);
    text::Draw(buffer, {0, 0, 50, 100}, 5, 60, font, "x=y");

    PixelImage fresh = Blank(50, 100);
    text::Draw(fresh, {0, 0, 50, 100}, 5, 60, font, "x=y");
    EXPECT_EQ(buffer.pixels, fresh.pixels);
    int ink = 0;
    for (std::uint32_t p : fresh.pixels) ink += p != clWhite;
    EXPECT_GT(ink, 20);
}

}  // namespace
