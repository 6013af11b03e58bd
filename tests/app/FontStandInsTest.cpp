#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/FontStandIns.h"
#include "toolkit/Canvas.h"
#include "toolkit/text/TextEngine.h"
#include "toolkit/text/TextRenderer.h"

using namespace tk;

namespace {

class FontStandIns : public ::testing::Test {
protected:
    void SetUp() override { UseFontStandIns(); }

    // Every pixel gets the same value. The size is multiplied in std::size_t so a large w times h
    // cannot overflow int: Blank(200, 40) holds 8000 pixels.
    static PixelImage Blank(int w, int h) {
        return {w, h, std::vector<std::uint32_t>(std::size_t(w) * std::size_t(h), 0x808080)};
    }
};

TEST_F(FontStandIns, ConditionFontMatchesTheBoardLayout) {
    PixelImage img = Blank(10, 10);
    TCanvas c(&img);
    c.Font.Name = "times new roman";
    c.Font.Size = 14;
    c.Font.Style = fsItalic;
    // The palette's first line must end where the last condition's hit rectangle ends.
    EXPECT_EQ(c.TextWidth("x=y , x=0 , y=0 , x>3 , xy=0 "), 226);
    // Ascent plus descent is the height of one text cell, which must equal the 21-pixel height of
    // the conditions' hit rectangles.
    const auto cell = text::CurrentEngine().MetricsOf(c.Font);
    EXPECT_EQ(cell.ascent + cell.descent, 21) << "the conditions' hit rectangles are one text cell high";
}

TEST_F(FontStandIns, FacesFallBackToInstalledStandIns) {
    // An rfind at position 0 finds only a match at the start, so this tests that the list begins
    // with the asked name followed by Liberation Serif.
    EXPECT_EQ(text::FamilyList("times new roman").rfind("times new roman,Liberation Serif", 0), 0u);
    EXPECT_NE(text::FamilyList("华文细黑").find("Noto Sans CJK SC"), std::string::npos);
    TFont chinese;
    chinese.Name = "华文细黑";
    chinese.Size = 12;
    chinese.Style = fsBold;
    // A width above 4 * 14 means the four glyphs average more than 14 pixels each.
    EXPECT_GT(text::WidthOf(chinese, "判断错误"), 4 * 14) << "CJK glyphs come from a real face";
}

// Every CJK face the program maps costs megabytes: the Chinese of every font, 或 among the
// conditions included, and texts of digits alone come from the one sans face.
TEST_F(FontStandIns, ChineseTextMapsOneCjkFace) {
    PixelImage img = Blank(200, 40);
    TCanvas c(&img);
    const struct {
        const char* face;
        int size;
        unsigned style;
        const char* text;
    } texts[] = {{"times new roman", 14, fsItalic, "x>-1 , x=0或y=0 , "},
                 {"times new roman", 8, fsItalic, "2"},
                 {"华文细黑", 12, fsBold, "判断正确"},
                 {"MS Sans Serif", 14, 0, "显示命题元素"}};
    // Each text is drawn so that whatever face file it needs is mapped before the map is read
    // below.
    for (const auto& t : texts) {
        c.Font.Name = t.face;
        c.Font.Size = t.size;
        c.Font.Style = t.style;
        c.TextOut(0, 0, t.text);
    }
    // On Linux, /proc/self/maps lists every file mapped into this process. Any line naming a serif
    // CJK file fails, and a line naming the sans regular file is kept to show that face was used.
    std::ifstream maps("/proc/self/maps");
    std::string line, sans;
    while (std::getline(maps, line)) {
        EXPECT_EQ(line.find("SerifCJK"), std::string::npos) << line;
        if (line.find("NotoSansCJK-Regular") != std::string::npos) sans = line;
    }
    EXPECT_FALSE(sans.empty()) << "the sans face drew the Chinese";
}

}  // namespace
