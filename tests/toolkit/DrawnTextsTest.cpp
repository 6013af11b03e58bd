#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/text/TextRenderer.h"

using namespace tk;

namespace {

constexpr TColor kTeal = 0x1E6E6E;

struct Text {
    const char* text;
    int x, y;
    TColor colour = clBlack;
};
struct Sequence {
    std::vector<Text> texts;
    bool reloadBeforeLast = false;  // the target is loaded anew before the last text
};

TFont ConditionFont(TColor colour = clBlack) {
    TFont f;
    f.Name = "times new roman";
    f.Size = 14;
    f.Style = fsItalic;
    f.Color = colour;
    return f;
}

// Draws the texts with a clear brush in the condition font onto a pale picture with a dark band.
PixelImage Drawn(const Sequence& s) {
    PixelImage img;
    img.width = 160;
    img.height = 40;
    img.pixels.assign(std::size_t(img.width) * std::size_t(img.height), 0xF0E8D8);
    for (int y = 0; y < img.height; ++y)
        for (int x = 80; x < img.width; ++x) img.pixels[std::size_t(y) * std::size_t(img.width) + std::size_t(x)] = kTeal;
    TCanvas c(&img);
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        if (s.reloadBeforeLast && i + 1 == s.texts.size()) c.Reset();
        c.Brush.Style = bsClear;
        c.Font = ConditionFont(s.texts[i].colour);
        c.TextOut(s.texts[i].x, s.texts[i].y, s.texts[i].text);
    }
    return img;
}

// Antialiased glyphs put over themselves grow darker: the fault the canvas keeps away.
TEST(DrawnTexts, GlyphsComposedTwiceGrowDarker) {
    PixelImage once = Drawn({{{"x=y", 70, 8}}});
    PixelImage twice = once;
    text::Draw(twice, {0, 0, twice.width, twice.height}, 70, 8, ConditionFont(), "x=y");
    EXPECT_NE(once.pixels, twice.pixels);
}

TEST(DrawnTexts, ATextDrawnAgainAtItsPlaceLooksAsDrawnOnce) {
    const struct {
        const char* name;
        Sequence again, once;
    } cases[] = {
        {"twice", {{{"x=y", 70, 8}, {"x=y", 70, 8}}}, {{{"x=y", 70, 8}}}},
        {"three times", {{{"x=y", 70, 8}, {"x=y", 70, 8}, {"x=y", 70, 8}}}, {{{"x=y", 70, 8}}}},
        {"with other texts drawn elsewhere between",
         {{{"x=y", 70, 8}, {"x=0", 4, 8}, {"2", 120, 2}, {"x=y", 70, 8}, {"x=0", 4, 8}}},
         {{{"x=y", 70, 8}, {"x=0", 4, 8}, {"2", 120, 2}}}},
        {"in red", {{{"x=y", 70, 8, clRed}, {"x=y", 70, 8, clRed}}}, {{{"x=y", 70, 8, clRed}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Drawn(c.again).pixels, Drawn(c.once).pixels) << c.name;
}

// Only the same text at the same place in the same font is taken as drawn already; anything
// else is composed over what is there, as always.
TEST(DrawnTexts, AnythingElseIsComposedOverWhatIsThere) {
    const struct {
        const char* name;
        Sequence twice, once;
    } cases[] = {
        {"another text at the place", {{{"x=y", 70, 8}, {"x=0", 70, 8}}}, {{{"x=y", 70, 8}}}},
        {"the text a pixel aside", {{{"x=y", 70, 8}, {"x=y", 71, 8}}}, {{{"x=y", 70, 8}}}},
        {"in another colour", {{{"x=y", 70, 8, clRed}, {"x=y", 70, 8}}}, {{{"x=y", 70, 8, clRed}}}},
        {"after the target was loaded anew", {{{"x=y", 70, 8}, {"x=y", 70, 8}}, true}, {{{"x=y", 70, 8}}}},
    };
    for (const auto& c : cases) EXPECT_NE(Drawn(c.twice).pixels, Drawn(c.once).pixels) << c.name;
}

// A text drawn again over a place that something else has changed since takes the text
// again where it changed, and only there.
TEST(DrawnTexts, PixelsChangedSinceTakeTheTextAgain) {
    const PixelImage once = Drawn({{{"x=y", 70, 8}}});
    const PixelImage covered = Drawn({{{"x=y", 70, 8}, {"0", 78, 8, clRed}}});
    const PixelImage again = Drawn({{{"x=y", 70, 8}, {"0", 78, 8, clRed}, {"x=y", 70, 8}}});
    PixelImage composed = covered;
    text::Draw(composed, {0, 0, composed.width, composed.height}, 70, 8, ConditionFont(), "x=y");
    int retaken = 0;
    for (std::size_t i = 0; i < again.pixels.size(); ++i) {
        const bool changedSince = covered.pixels[i] != once.pixels[i];
        ASSERT_EQ(again.pixels[i], changedSince ? composed.pixels[i] : covered.pixels[i]) << "pixel " << i;
        retaken += again.pixels[i] != covered.pixels[i];
    }
    EXPECT_GT(retaken, 0) << "the red 0 lies over ink of x=y";
}

}  // namespace
