#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/text/TextRenderer.h"

using namespace tk;

namespace {

// The toolkit knows no face's stand-ins: the program gives them. Without any, each face is
// asked for by its own name alone, the faces the lesson names included.
TEST(StandIns, AFaceWithNoneIsAskedForAsItIs) {
    for (const char* face : {"times new roman", "华文细黑", "MS Sans Serif", "Some Face"})
        EXPECT_EQ(text::FamilyList(face), face);
}

std::vector<std::uint32_t> Drawn(const char* face, const std::string& text) {
    PixelImage img{200, 40, std::vector<std::uint32_t>(200 * 40, clWhite)};
    TFont font;
    font.Name = face;
    font.Size = 14;
    text::Draw(img, {0, 0, img.width, img.height}, 4, 4, font, text);
    return img.pixels;
}

// A face given stand-ins is asked for with them, its name matched whatever its case, and the
// first installed one draws it.
TEST(StandIns, TheGivenStandInsFollowTheFace) {
    text::SetStandIns("No Such Face", {"Liberation Serif", "DejaVu Sans"});
    EXPECT_EQ(text::FamilyList("no such FACE"), "no such FACE,Liberation Serif,DejaVu Sans");
    EXPECT_EQ(text::FamilyList("Another Face"), "Another Face");
    const std::string text = "Stand-ins 123";
    EXPECT_EQ(Drawn("No Such Face", text), Drawn("Liberation Serif", text));
    EXPECT_NE(Drawn("No Such Face", text), Drawn("DejaVu Sans", text));
}

}  // namespace
