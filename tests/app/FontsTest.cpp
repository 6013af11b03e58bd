#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainFormGeometry.h"
#include "board/BoardFaces.h"
#include "board/BoardGeometry.h"
#include "app/Unit1.h"
#include "tests/support/AppHarness.h"
#include "tests/support/EveryRemark.h"
#include "toolkit/text/TextRenderer.h"

using namespace tk;

namespace {

void DragElement(AppHarness& h, int element, int slot) {
    const BoardItem& from = BoardItems[element];
    const BoardItem& to = BoardItems[slot];
    h.Drag(from.CentreX(), from.CentreY(), to.CentreX(), to.CentreY());
}

// The installed CJK collections map megabytes; the program's cut of the face must hold every
// character it draws, in both weights, so they are never opened.
TEST(Fonts, AWholeLessonMapsOnlyTheProgramsCutOfTheCjkFace) {
    AppHarness h;
    // In the mode 讲解: its caption in the title band and its line on the board too.
    h.backend().Key(kF2);
    h.Start();  // the hint to press the palette button
    for (const ControlBounds& button : {kPaletteButtonBounds, kClearButtonBounds, kHelpButtonBounds, kQuitButtonBounds})
        h.Move(button);  // each tip
    h.Click(kPaletteButtonBounds);
    // Every condition dragged across the board into P, each replacing the last; x=y stays, and
    // x2=y2 in Q shows both lines.
    for (int e = LastCondition; e >= ConditionXEqualsY; --e) DragElement(h, e, SlotP);
    DragElement(h, ConditionSquares, SlotQ);
    ASSERT_EQ(State().Stage, 3);
    // Each verdict judged wrong and then right, then every relation phrase judged.
    DragElement(h, VerdictFalse, SlotForward);
    DragElement(h, VerdictTrue, SlotForward);
    DragElement(h, VerdictTrue, SlotConverse);
    DragElement(h, VerdictFalse, SlotConverse);
    for (int e = FirstRelation; e <= LastRelation; ++e) DragElement(h, e, SlotRelation);
    ASSERT_EQ(State().Stage, 5);
    // And everything the mode can say of a drop, for every pair.
    for (const auto& [text, tone] : EveryRemark()) Form1->BoardExercise().Explain(text, tone);
    h.Frame();

    std::ifstream maps("/proc/self/maps");
    std::string line;
    bool regular = false, bold = false;
    while (std::getline(maps, line)) {
        EXPECT_EQ(line.find("NotoSansCJK"), std::string::npos) << line;
        EXPECT_EQ(line.find("NotoSerifCJK"), std::string::npos) << line;
        regular = regular || line.find("TavoSansCJKsc-Regular.otf") != std::string::npos;
        bold = bold || line.find("TavoSansCJKsc-Bold.otf") != std::string::npos;
    }
    EXPECT_TRUE(regular) << "the tips and the hint are drawn with the regular cut";
    EXPECT_TRUE(bold) << "the captions and judgements are drawn with the bold cut";
}

std::vector<std::string> Families(const std::string& list) {
    std::vector<std::string> names;
    std::stringstream in(list);
    for (std::string name; std::getline(in, name, ',');) names.push_back(name);
    return names;
}

PixelImage Drawn(const TFont& font, const std::string& text, int x = 4) {
    PixelImage img;
    img.width = 320;
    img.height = 40;
    img.pixels.assign(std::size_t(img.width) * img.height, 0xFFFFFF);
    text::Draw(img, {0, 0, img.width, img.height}, x, 4, font, text);
    return img;
}

// The cut face must draw exactly what the installed face draws: same outlines, hints, advances,
// layout rules and baselines (Pango aligns a Latin face's runs on the CJK face's), in both weights.
TEST(Fonts, TheCutFaceDrawsEveryCaptionAsTheInstalledFaceDoes) {
    text::AddFontFolder((AppHarness::BuiltData().parent_path() / "fonts").string());
    // The families the Chinese face lists after its own name: the cut face, then the installed one.
    const std::vector<std::string> families = Families(text::FamilyList("华文细黑"));
    ASSERT_GE(families.size(), 3u);
    const std::string cut = families[1], installed = families[2];
    ASSERT_NE(cut, installed);
    const struct {
        const char* before;  // a Latin face ahead of the CJK one, or none
        int size;
        unsigned style;
    } fonts[] = {{"", 12, fsBold}, {"", 14, 0}, {"DejaVu Sans,", 12, 0}, {"Liberation Serif,", 14, fsItalic}};
    for (int e = 1; e <= LastElement; ++e)
        for (const auto& f : fonts) {
            TFont a, b;
            a.Name = f.before + cut;
            b.Name = f.before + installed;
            a.Size = b.Size = f.size;
            a.Style = b.Style = f.style;
            // Each caption runs on into the next, so Latin follows Chinese and Chinese Latin.
            const std::string caption = std::string(BoardItems[e].Caption) + BoardItems[e % LastElement + 1].Caption;
            EXPECT_EQ(text::WidthOf(a, caption), text::WidthOf(b, caption)) << caption;
            EXPECT_TRUE(Drawn(a, caption).pixels == Drawn(b, caption).pixels)
                << a.Name << " " << f.size << ": " << caption;
        }
}

// Whether a pixel inked in one picture touches, or is, one inked in the other.
bool InksTouch(const PixelImage& a, const PixelImage& b) {
    const auto inked = [](const PixelImage& img, int x, int y) {
        return x >= 0 && y >= 0 && x < img.width && y < img.height &&
               img.pixels[std::size_t(y) * std::size_t(img.width) + std::size_t(x)] != 0xFFFFFF;
    };
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int dy = -1; dy <= 1 && inked(a, x, y); ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (inked(b, x + dx, y + dy)) return true;
    return false;
}

// The CJK face has no italic, so an italic condition draws its Chinese sheared, leaning past the
// glyph's advance; the layout gives that room back. Each text is cut where Chinese meets Latin:
// the parts, each drawn at the advance of those before it, lie as in the whole text, and no
// part's ink touches the next part's (或 beside the italic y, and the 0 before it).
TEST(Fonts, ChineseInAnItalicConditionKeepsClearOfTheLatinBesideIt) {
    text::AddFontFolder((AppHarness::BuiltData().parent_path() / "fonts").string());
    TFont font;
    font.Name = kConditionFace;
    font.Size = 14;
    font.Style = fsItalic;
    const struct {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {{"x=0或y=0", {"x=0", "或", "y=0"}}, {"x>-1 , x=0或y=0 , ", {"x>-1 , x=0", "或", "y=0 , "}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<PixelImage> parts;
        int x = 4;
        for (const std::string& part : c.parts) {
            parts.push_back(Drawn(font, part, x));
            x += text::WidthOf(font, part);
        }
        EXPECT_EQ(x - 4, text::WidthOf(font, c.text)) << "the parts do not add up to the whole";
        for (std::size_t i = 0; i + 1 < parts.size(); ++i)
            EXPECT_FALSE(InksTouch(parts[i], parts[i + 1])) << c.parts[i] << " touches " << c.parts[i + 1];
    }
}

}  // namespace
