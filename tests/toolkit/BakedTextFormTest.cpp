// The baked text's own form, with a stand-in engine whose drawings are known: every text comes
// back with the very pixels, width and metrics the engine gave, in each colour it was drawn in.
// A text whose pixels its coverage gives in each colour is kept once for all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/text/BakedText.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/text/Ink.h"

using namespace tk;

namespace {

// Draws each character as a small block of varying coverage, 8 pixels apart; the text "mixed"
// also leaves one pixel that no coverage gives in any colour but white.
class BlockEngine final : public text::TextEngine {
public:
    text::FaceMetrics MetricsOf(const TFont&) override { return {10, 3}; }
    int WidthOf(const TFont&, const std::string& text) override { return 8 * int(text.size()); }
    TRect Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font, const std::string& text) override {
        TRect touched{};
        for (int i = 0; i < int(text.size()); ++i)
            for (int row = 0; row < 9; ++row)
                for (int column = 0; column < 6; ++column) {
                    const int px = x + 8 * i + column, py = y + 2 + row - (i % 2) * 4;
                    if (!clip.Contains(px, py)) continue;
                    const std::uint32_t coverage = (37u * unsigned(i + column) + 29u * unsigned(row)) % 256;
                    std::uint32_t& p = target.pixels[std::size_t(py) * std::size_t(target.width) + std::size_t(px)];
                    p = text == "mixed" && i == 2 && row == 4 && column == 3 ? 0xFFFFFFFF : text::Covered(font.Color, coverage);
                    touched = Union(touched, {px, py, px + 1, py + 1});
                }
        return touched;
    }
};

// The pixels a text leaves on clear ones, where putting ink over them is the ink itself.
PixelImage Drawn(text::TextEngine& engine, const TFont& font, const std::string& text) {
    PixelImage image{80, 30, std::vector<std::uint32_t>(80 * 30, 0)};
    engine.Draw(image, {0, 0, 80, 30}, 5, 7, font, text);
    return image;
}

std::size_t BakedSize(const std::vector<TColor>& colours, const std::string& text) {
    BlockEngine blocks;
    text::TextRecorder recorder(blocks);
    TFont font;
    for (const TColor c : colours) {
        font.Color = c;
        PixelImage image{80, 30, std::vector<std::uint32_t>(80 * 30, 0)};
        recorder.Draw(image, {0, 0, 80, 30}, 5, 7, font, text);
    }
    return recorder.Bake().size();
}

TEST(BakedTextForm, EveryTextComesBackAsTheEngineDrewItInEachColour) {
    BlockEngine blocks;
    text::TextRecorder recorder(blocks);
    const std::vector<TColor> colours{clBlack, clRed, RGB(20, 70, 84)};
    const std::vector<std::string> texts{"abc", "mixed", "x"};
    TFont font;
    font.Size = 12;
    for (const std::string& t : texts) {
        recorder.WidthOf(font, t);
        for (const TColor c : colours) {
            font.Color = c;
            Drawn(recorder, font, t);
        }
    }
    const std::vector<std::uint8_t> bytes = recorder.Bake();
    text::BakedTextEngine baked(bytes);
    EXPECT_EQ(baked.MetricsOf(font).ascent, 10);
    for (const std::string& t : texts) {
        EXPECT_EQ(baked.WidthOf(font, t), 8 * int(t.size()));
        for (const TColor c : colours) {
            font.Color = c;
            EXPECT_EQ(Drawn(baked, font, t).pixels, Drawn(blocks, font, t).pixels) << t << " in " << std::hex << c;
        }
    }
    font.Color = RGB(0, 0, 200);
    EXPECT_THROW(Drawn(baked, font, "abc"), tk::Exception) << "a colour it was not drawn in";
}

TEST(BakedTextForm, ATextItsCoverageGivesIsKeptOnceForAllItsColours) {
    const std::size_t once = BakedSize({clRed}, "abcd");
    // Another colour adds its number alone, where the pixels must be kept for each colour.
    EXPECT_EQ(BakedSize({clRed, RGB(20, 70, 84), clBlack}, "abcd"), once + 2 * 4);
    const std::size_t mixedOnce = BakedSize({clRed}, "mixed");
    EXPECT_GT(BakedSize({clRed, clBlack}, "mixed"), mixedOnce + 4 * 9 * 6 * 3);
}

}  // namespace
