/*
 * Renders button images into a Raster with Cairo drawing plus direct pixel writes. PaintPill lays
 * down the corner colour, fills a rounded pill with a vertical gradient chosen by the look, adds a
 * shine for the raised look, strokes a teal outline and centres the caption by its measured ink.
 * PaintGrey draws a small bevelled grey face, lets DrawSign add a question mark or a pixel-drawn
 * eject sign, and ends by replacing every pixel with its grey level. Both move their content one
 * pixel down and right for the pressed look.
 */
#include "tools/picgen/ButtonPainter.h"

#include <cmath>
#include <stdexcept>

#include "toolkit/text/CairoSave.h"

namespace picgen {

namespace {

// The light blue around the pill matches the lower band of the lesson background.
const Rgb kPillCorner = MakeRgb(196, 226, 244);
const Rgb kPillOutline = MakeRgb(0, 128, 128);
const Rgb kPillLight = MakeRgb(248, 252, 255);
const Rgb kPillMiddle = MakeRgb(204, 228, 246);
const Rgb kPillDark = MakeRgb(104, 130, 160);
const Rgb kPillFlat = MakeRgb(212, 232, 246);

// The grey around the small buttons matches the plate of the lesson background behind them.
const int kGreyCorner = 200;

// Takes 0..255 channels to Cairo's 0..1 range; alpha defaults to opaque.
void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, Red(c) / 255.0, Green(c) / 255.0, Blue(c) / 255.0, alpha);
}

void Grey(const Raster& r, int level) { cairo_set_source_rgb(r.Cr(), level / 255.0, level / 255.0, level / 255.0); }

// Measuring and drawing use this one spec, so the ink box matches the caption as drawn.
FontSpec CaptionFont() { return {"Noto Sans CJK SC", 13, false, false}; }

}  // namespace

void ButtonPainter::PaintPill(Raster& button, const char* caption, Look look) const {
    PaintPill(button, caption, look, kPillCorner);
}

void ButtonPainter::PaintPill(Raster& button, const char* caption, Look look, Rgb corner) const {
    cairo_t* cr = button.Cr();
    const double w = button.Width();
    const double h = button.Height();
    // The pill path spans h - 1 pixels, so half of that makes each end a full semicircle: a
    // 25-pixel-high button gets radius 12.
    const double radius = (h - 1) / 2;
    // The whole button first takes the corner colour, which then shows outside the pill and under
    // its antialiased edge.
    button.FillRect(0, 0, button.Width() - 1, button.Height() - 1, corner);

    // Half-pixel insets put the 1-pixel outline on pixel centres, so it stays one pixel wide.
    RoundedRectPath(cr, 0.5, 0.5, w - 0.5, h - 0.5, radius);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h);
    // Norm is light above and dark below, as if raised; Over reverses that; Down has a darkened
    // rim at the top fading to white at the bottom; Disable is one flat colour.
    switch (look) {
    case Look::Norm:
        AddStop(face, 0.0, kPillLight);
        AddStop(face, 0.45, kPillMiddle);
        AddStop(face, 1.0, kPillDark);
        break;
    case Look::Over:
        AddStop(face, 0.0, kPillDark);
        AddStop(face, 0.55, kPillMiddle);
        AddStop(face, 1.0, kPillLight);
        break;
    case Look::Down:
        // Moves the dark stop a quarter of the way to black: green 130 becomes lround(97.5) = 98.
        AddStop(face, 0.0, Mix(kPillDark, MakeRgb(0, 0, 0), 0.25));
        AddStop(face, 0.22, kPillDark);
        AddStop(face, 0.35, kPillMiddle);
        AddStop(face, 0.8, kPillMiddle);
        AddStop(face, 1.0, MakeRgb(255, 255, 255));
        break;
    case Look::Disable:
        AddStop(face, 0.0, kPillFlat);
        AddStop(face, 1.0, kPillFlat);
        break;
    }
    cairo_set_source(cr, face);
    // Preserving keeps the pill path for the outline stroke below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);

    // The glassy shine over the upper half of a raised button.
    if (look == Look::Norm) {
        {
            const CairoSave saved(cr);
            // The shine is clipped to the pill; clip and fill both consume the current path, so
            // the pill path is built again afterwards for the outline.
            cairo_clip(cr);
            // The shine strip is about half the button high, so its radius is capped at h / 4:
            // with h = 25 it is min(10, 6.25) = 6.25.
            RoundedRectPath(cr, 3, 1.5, w - 3, h / 2, std::min(radius - 2, h / 4));
            cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
            cairo_fill(cr);
        }
        RoundedRectPath(cr, 0.5, 0.5, w - 0.5, h - 0.5, radius);
    }
    cairo_set_line_width(cr, 1);
    button.SetSource(kPillOutline);
    cairo_stroke(cr);

    // Pressing shifts the caption by a pixel, as if the button moved away from the eye.
    const int shift = look == Look::Down ? 1 : 0;
    const InkBox ink = text_.Ink(CaptionFont(), caption);
    // ink.left and ink.top are the ink's offsets from the pen, so subtracting them centres the ink
    // itself: a 40-wide ink with left 1 on an 80-wide button gives x = 20 - 1 = 19.
    const int x = (button.Width() - ink.Width()) / 2 - ink.left + shift;
    const int baseline = (button.Height() - ink.Height()) / 2 - ink.top + shift;
    button.SetSource(MakeRgb(0, 0, 0));
    text_.Draw(button, CaptionFont(), caption, x, baseline);
}

void ButtonPainter::PaintGrey(Raster& button, Sign sign, Look look) const {
    if (look == Look::Disable) throw std::invalid_argument("the grey buttons have no disabled look");
    cairo_t* cr = button.Cr();
    const double w = button.Width();
    const double h = button.Height();
    button.FillRect(0, 0, button.Width() - 1, button.Height() - 1, MakeRgb(kGreyCorner, kGreyCorner, kGreyCorner));

    const bool raised = look == Look::Norm;
    const double radius = 4;
    RoundedRectPath(cr, 0.5, 0.5, w - 0.5, h - 0.5, radius);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h);
    // Face gradient greys, top to bottom: raised 244 to 212, hovered 188 to 214, pressed 176 to
    // 204, so only the raised face is lighter at the top.
    const int top = raised ? 244 : look == Look::Over ? 188 : 176;
    const int bottom = raised ? 212 : look == Look::Over ? 214 : 204;
    AddStop(face, 0, MakeRgb(top, top, top));
    AddStop(face, 1, MakeRgb(bottom, bottom, bottom));
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);

    // A bevel inside the outline: light above and left for a raised face, dark for a sunken one.
    cairo_set_line_width(cr, 1);
    const int upper = raised ? 255 : 120;
    const int lower = raised ? 140 : 246;
    // Upper-left bevel: up the left edge, round a half-radius corner, along the top; the
    // lower-right stroke mirrors it. Both lie a pixel inside the outline stroked last.
    cairo_move_to(cr, 1.5, h - 1.5 - radius);
    cairo_line_to(cr, 1.5, 1.5 + radius / 2);
    cairo_arc(cr, 1.5 + radius / 2, 1.5 + radius / 2, radius / 2, kPi, 3 * kPi / 2);
    cairo_line_to(cr, w - 1.5 - radius, 1.5);
    Grey(button, upper);
    cairo_stroke(cr);
    cairo_move_to(cr, w - 1.5, 1.5 + radius);
    cairo_line_to(cr, w - 1.5, h - 1.5 - radius / 2);
    cairo_arc(cr, w - 1.5 - radius / 2, h - 1.5 - radius / 2, radius / 2, 0, kPi / 2);
    cairo_line_to(cr, 1.5 + radius, h - 1.5);
    Grey(button, lower);
    cairo_stroke(cr);
    RoundedRectPath(cr, 0.5, 0.5, w - 0.5, h - 0.5, radius);
    Grey(button, 96);
    cairo_stroke(cr);

    DrawSign(button, sign, look);

    // Replaces each pixel by its weighted luma, the weights summing to 1000 and 500 added for
    // rounding, so white stays (255000 + 500) / 1000 = 255.
    for (int y = 0; y < button.Height(); ++y) {
        for (int x = 0; x < button.Width(); ++x) {
            const Rgb c = button.Pixel(x, y);
            const int level = (299 * Red(c) + 587 * Green(c) + 114 * Blue(c) + 500) / 1000;
            button.SetPixel(x, y, MakeRgb(level, level, level));
        }
    }
}

void ButtonPainter::DrawSign(Raster& button, Sign sign, Look look) const {
    // Pressed content moves one pixel down and right, as the pill caption does.
    const int shift = look == Look::Down ? 1 : 0;
    // Pressed, the sign fades almost into the face.
    const int ink = look == Look::Down ? 172 : 0;

    if (sign == Sign::Question) {
        // The question mark is centred by its ink box, the same way as the pill caption.
        const FontSpec font{"DejaVu Sans", 14, true, false};
        const InkBox box = text_.Ink(font, "?");
        const int x = (button.Width() - box.Width()) / 2 - box.left + shift;
        const int baseline = (button.Height() - box.Height()) / 2 - box.top + shift;
        Grey(button, ink);
        text_.Draw(button, font, "?", x, baseline);
        return;
    }

    // The eject sign is drawn pixel by pixel so that its edges stay crisp at this size: a
    // triangle pointing up over a short bar, both centred on the button.
    auto inSign = [&](int x, int y) {
        // centreLeft and centreLeft + 1 are the two middle columns: on a 20-wide button, columns 9
        // and 10.
        const int centreLeft = button.Width() / 2 - 1 + shift;
        const int row = y - 3 - shift;
        // Triangle rows 0..6 (y = 3..9 unpressed) start two pixels wide at the apex and grow by
        // one pixel each side per row, reaching centreLeft - 6 .. centreLeft + 7 at row 6; the bar
        // on y = 11..13 has that same span, leaving row 10 empty between them.
        if (row >= 0 && row <= 6) return x >= centreLeft - row && x <= centreLeft + 1 + row;
        return y >= 11 + shift && y <= 13 + shift && x >= centreLeft - 6 && x <= centreLeft + 7;
    };
    const Rgb inkColour = MakeRgb(ink, ink, ink);
    for (int y = 0; y < button.Height(); ++y) {
        for (int x = 0; x < button.Width(); ++x) {
            if (!inSign(x, y)) continue;
            // Hovered, the sign turns white and keeps a dark outline to stay readable.
            const bool edge = !inSign(x - 1, y) || !inSign(x + 1, y) || !inSign(x, y - 1) || !inSign(x, y + 1);
            // Norm and Down paint every sign pixel in the one ink grey; only Over splits edge from
            // interior. An edge pixel has a four-neighbour outside the sign, and since inSign is
            // pure arithmetic, testing coordinates past the button border is harmless.
            Rgb colour = inkColour;
            if (look == Look::Over) colour = edge ? MakeRgb(40, 40, 40) : MakeRgb(255, 255, 255);
            button.SetPixel(x, y, colour);
        }
    }
}

}  // namespace picgen
