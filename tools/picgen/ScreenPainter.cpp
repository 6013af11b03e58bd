#include "tools/picgen/ScreenPainter.h"

#include <cmath>

namespace picgen {

namespace {

const Rgb kDeepTeal = MakeRgb(10, 78, 104);
const Rgb kSeaTeal = MakeRgb(32, 150, 168);
const Rgb kLightBlue = MakeRgb(196, 226, 244);  // also the corners of the pill buttons
const Rgb kPlateGrey = MakeRgb(200, 200, 200);  // also the corners of the grey buttons

void VerticalGradient(Raster& r, int y0, int y1, Rgb top, Rgb bottom) {
    for (int y = y0; y <= y1; ++y) r.FillRect(0, y, r.Width() - 1, y, Mix(top, bottom, y1 == y0 ? 0 : double(y - y0) / (y1 - y0)));
}

}  // namespace

void ScreenPainter::DrawCentred(const Raster& screen, const FontSpec& font, const char* text, int baseline, Rgb colour) const {
    const int x = static_cast<int>(std::lround((screen.Width() - text_.Advance(font, text)) / 2));
    cairo_set_source_rgba(screen.Cr(), 0, 0.1, 0.15, 0.55);
    text_.Draw(screen, font, text, x + 2, baseline + 2);
    screen.SetSource(colour);
    text_.Draw(screen, font, text, x, baseline);
}

void ScreenPainter::PaintTitle(Raster& screen) const {
    cairo_t* cr = screen.Cr();
    VerticalGradient(screen, 0, kHeight - 1, kDeepTeal, kSeaTeal);

    // Faint rings behind the title, a quiet picture of nested conditions.
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, 470, 300, 60 + 38 * i, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.06 + 0.02 * i);
        cairo_stroke(cr);
    }

    RoundedRectPath(cr, 70, 120, 570, 300, 18);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_stroke(cr);

    DrawCentred(screen, {"Noto Sans CJK SC", 44, true, false}, "命题与充分必要条件", 200, MakeRgb(255, 255, 255));
    DrawCentred(screen, {"Noto Sans CJK SC", 20, false, false}, "充分条件 · 必要条件 · 充要条件", 246, MakeRgb(220, 242, 246));
    DrawCentred(screen, {"Liberation Serif", 26, false, true}, "p  \u27F9  q", 282, MakeRgb(255, 236, 150));
    DrawCentred(screen, {"Noto Sans CJK SC", 20, true, false}, "单击鼠标左键开始", 400, MakeRgb(255, 230, 120));
}

void ScreenPainter::PaintLessonBackground(Raster& screen) const {
    cairo_t* cr = screen.Cr();
    VerticalGradient(screen, 0, 103, kDeepTeal, kSeaTeal);
    // Covered by the board once the lesson shows; kept calm in case a smaller board is loaded.
    // Under the board; the frame below it starts where the board ends.
    screen.FillRect(0, kBoardBounds.Top, kWidth - 1, kBoardBounds.Bottom() - 1, MakeRgb(230, 242, 246));
    screen.FillRect(0, kBoardBounds.Bottom(), kWidth - 1, kHeight - 1, kLightBlue);
    screen.FillRect(0, kBoardBounds.Bottom(), kWidth - 1, kBoardBounds.Bottom() + 1, kSeaTeal);

    screen.SetSource(MakeRgb(255, 255, 255));
    text_.Draw(screen, {"Noto Sans CJK SC", 30, true, false}, "命题与充分必要条件", 28, 52);
    screen.SetSource(MakeRgb(214, 240, 244));
    text_.Draw(screen, {"Noto Sans CJK SC", 16, false, false}, "拖动命题元素，判断真假与条件关系", 30, 86);

    // The grey plate that the help and quit buttons sit on.
    RoundedRectPath(cr, 512.5, 18.5, 622.5, 50.5, 6);
    screen.SetSource(kPlateGrey);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    screen.SetSource(MakeRgb(120, 150, 160));
    cairo_stroke(cr);

    // A sunken frame where the tip strip appears.
    RoundedRectPath(cr, 379.5, 441.5, 636.5, 477.5, 3);
    screen.SetSource(MakeRgb(232, 244, 250));
    cairo_fill_preserve(cr);
    screen.SetSource(MakeRgb(110, 150, 170));
    cairo_stroke(cr);
}

void ScreenPainter::PaintTipStrip(Raster& strip) const {
    // Light and even where the tip's text goes, so black type reads well.
    strip.FillRect(0, 0, strip.Width() - 1, strip.Height() - 1, MakeRgb(255, 253, 236));
    strip.FillRect(0, 0, strip.Width() - 1, 0, MakeRgb(150, 168, 176));
    strip.FillRect(0, 0, 0, strip.Height() - 1, MakeRgb(150, 168, 176));
    strip.FillRect(0, strip.Height() - 1, strip.Width() - 1, strip.Height() - 1, MakeRgb(236, 240, 232));
    strip.FillRect(strip.Width() - 1, 0, strip.Width() - 1, strip.Height() - 1, MakeRgb(236, 240, 232));
    strip.FillRect(1, 1, strip.Width() - 2, 1, MakeRgb(238, 232, 206));
}

}  // namespace picgen
