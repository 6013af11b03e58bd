/*
 * Checks TCanvas and TFont on grey or white pixel images: the point-to-pixel size, the box behind
 * text, the baseline when a fallback face is mixed in, line end points, and origin with clip.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/text/TextEngine.h"

using namespace tk;

namespace {

// The grey background differs from the white that a solid text box paints, so the two can be
// counted apart.
constexpr TColor kGrey = 0x808080;

PixelImage Blank(int w, int h, TColor c = kGrey) {
    PixelImage img;
    img.width = w;
    img.height = h;
    img.pixels.assign(std::size_t(w) * h, c);
    return img;
}

// Drops the top byte so that pixels compare equal to the plain colour constants.
TColor At(const PixelImage& img, int x, int y) { return img.pixels[std::size_t(y) * img.width + x] & 0xFFFFFF; }

TFont ConditionFont() {
    TFont f;
    f.Name = "times new roman";
    f.Size = 14;
    f.Style = fsItalic;
    return f;
}

TEST(Font, PointsBecomePixelsAtNinetySixDpi) {
    // The pixel height is points × 96/72, rounded to the nearest pixel: 14 pt gives 18.67, so 19;
    // 8 pt gives 10.67, so 11; 12 pt gives exactly 16.
    const std::pair<int, int> cases[] = {{8, 11}, {11, 15}, {12, 16}, {14, 19}};
    for (auto [points, pixels] : cases) {
        TFont f;
        f.Size = points;
        EXPECT_EQ(f.PixelHeight(), pixels) << points << " pt";
    }
}

TEST(Canvas, SolidBrushPaintsABoxOfTheTextsSizeAndClearBrushNone) {
    for (TBrushStyle style : {bsSolid, bsClear}) {
        PixelImage img = Blank(200, 60);
        TCanvas c(&img);
        c.Brush.Style = style;
        c.TextOut(10, 10, "Tip");
        const auto cell = text::CurrentEngine().MetricsOf(c.Font);
        // The cell checked is the text's width by the engine's ascent plus descent, starting at
        // the point given to TextOut.
        const int w = c.TextWidth("Tip"), h = cell.ascent + cell.descent;
        int grey = 0, white = 0;
        for (int y = 10; y < 10 + h; ++y)
            for (int x = 10; x < 10 + w; ++x) {
                grey += At(img, x, y) == kGrey;
                white += At(img, x, y) == clWhite;
            }
        if (style == bsSolid) {
            EXPECT_EQ(grey, 0) << "the box covers the whole text cell";
            // With a solid brush every pixel of the cell is box or ink, so white must fill more
            // than half of it. With a clear brush, grey must.
            EXPECT_GT(white, w * h / 2);
            EXPECT_EQ(At(img, 10 + w, 10), kGrey) << "and no more";
            EXPECT_EQ(At(img, 10, 10 + h), kGrey);
        } else {
            EXPECT_EQ(white, 0);
            EXPECT_GT(grey, w * h / 2);
        }
    }
}

// A fallback face for 或 must not push the Latin text down.
TEST(Canvas, MixedFacesKeepTheRequestedFacesBaseline) {
    PixelImage plain = Blank(200, 40, clWhite), mixed = Blank(200, 40, clWhite);
    TCanvas a(&plain), b(&mixed);
    a.Font = b.Font = ConditionFont();
    a.Brush.Style = b.Brush.Style = bsClear;
    a.TextOut(5, 5, "x=0");
    b.TextOut(5, 5, "x=0或y=0");
    // Only the columns of "x=0", less its last, are compared, so any difference there means the
    // mixed line moved the Latin glyphs.
    const int w = a.TextWidth("x=0") - 1;
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 5 + w; ++x) {
            ASSERT_EQ(At(plain, x, y), At(mixed, x, y)) << x << "," << y;
            ink += At(plain, x, y) != clWhite;
        }
    // There must be ink in the compared area, or two blank areas would pass.
    EXPECT_GT(ink, 20);
}

TEST(Canvas, LinesLeaveOutTheirEndPoint) {
    PixelImage img = Blank(20, 20, clWhite);
    TCanvas c(&img);
    c.MoveTo(2, 2);
    c.LineTo(6, 2);
    c.LineTo(6, 5);
    // The first line paints x from 2 to 5. Its end point (6,2) is painted only because the second
    // line starts there, and that line stops at y 4.
    for (int x = 2; x < 6; ++x) EXPECT_EQ(At(img, x, 2), clBlack) << x;
    EXPECT_EQ(At(img, 6, 2), clBlack) << "the second line starts where the first stopped short";
    EXPECT_EQ(At(img, 6, 4), clBlack);
    EXPECT_EQ(At(img, 6, 5), clWhite);
    EXPECT_EQ(At(img, 1, 2), clWhite);
}

TEST(Canvas, OriginAndClipConfineDrawing) {
    PixelImage img = Blank(40, 40, clWhite);
    TCanvas c(&img);
    // The clip is in image coordinates and is not shifted by the origin: the fill shifted to
    // (5,5)-(110,110) is cut to the 10×10 square at (10,10), which is 100 pixels.
    c.SetOrigin(10, 10);
    c.SetClip({10, 10, 20, 20});
    c.Brush.Color = clRed;
    c.FillRect({-5, -5, 100, 100});
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 20 && y >= 10 && y < 20;
            EXPECT_EQ(At(img, x, y) == clRed, inside) << x << "," << y;
            red += inside;
        }
    EXPECT_EQ(red, 100);
}

}  // namespace
