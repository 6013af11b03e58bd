/*
 * Draws text, lines, filled rectangles and scaled graphics into a pixel buffer it borrows. Each
 * operation is shifted by the origin, cut to the clip, and then reports the rectangle it touched
 * through OnChange. Text is measured and drawn by the current text engine. A text drawn with a
 * clear brush is first checked against DrawnTexts, so that a text drawn again over itself is not
 * composed a second time.
 */
#include "toolkit/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/Graphic.h"
#include "toolkit/PixelOps.h"
#include "toolkit/text/TextEngine.h"

namespace tk {

TCanvas::TCanvas(PixelImage* target) : target_(target) {}

TCanvas::~TCanvas() = default;

void TCanvas::SetOrigin(int x, int y) { origin_ = {x, y}; }

void TCanvas::SetClip(const TRect& clip) {
    clip_ = clip;
    hasClip_ = true;
}

void TCanvas::Reset() {
    Font = {};
    Brush = {};
    Pen = {};
    pen_ = {};
    origin_ = {};
    hasClip_ = false;
    drawnTexts_.Forget();
}

TRect TCanvas::TargetRect() const { return {0, 0, target_->width, target_->height}; }

// A set clip is always cut to the target, so it never reaches past the buffer; with no clip set,
// the whole target is the clip.
TRect TCanvas::Clip() const { return hasClip_ ? Intersect(clip_, TargetRect()) : TargetRect(); }

void TCanvas::Changed(const TRect& touched) {
    if (OnChange) OnChange(touched);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const int tx = x + origin_.X;
    const int ty = y + origin_.Y;
    const int width = TextWidth(text);
    // The pen is kept in unshifted coordinates at the text's end, so a following LineTo starts
    // where the text stopped.
    pen_ = {x + width, y};
    // A solid brush first fills a cell as wide as the text and as tall as ascent plus descent,
    // which covers earlier ink, so no DrawnTexts check is needed.
    if (Brush.Style == bsSolid) {
        const auto m = text::CurrentEngine().MetricsOf(Font);
        const TRect cell = Intersect(Clip(), {tx, ty, tx + width, ty + m.ascent + m.descent});
        FillPixels(*target_, cell, Brush.Color);
        Changed(Union(cell, text::CurrentEngine().Draw(*target_, Clip(), tx, ty, Font, text)));
        return;
    }
    if (drawnTexts_.Unchanged(*target_, Font, text, tx, ty, Clip())) return;
    const TRect touched = text::CurrentEngine().Draw(*target_, Clip(), tx, ty, Font, text);
    drawnTexts_.Drawn(*target_, touched);
    Changed(touched);
}

int TCanvas::TextWidth(const std::string& text) { return text::CurrentEngine().WidthOf(Font, text); }

void TCanvas::MoveTo(int x, int y) { pen_ = {x, y}; }

void TCanvas::PutPixel(int x, int y, TColor c) {
    x += origin_.X;
    y += origin_.Y;
    if (Clip().Contains(x, y)) target_->pixels[std::size_t(y) * target_->width + x] = c;
}

// A one-pixel pen that leaves out the end point, so that joined lines do not double a pixel.
void TCanvas::LineTo(int x, int y) {
    int x0 = pen_.X, y0 = pen_.Y;
    // The box is one past the larger corner so that it covers both end points: a line from (0,0)
    // to (3,1) reports {0,0,4,2}.
    const TRect box{std::min(x0, x) + origin_.X, std::min(y0, y) + origin_.Y, std::max(x0, x) + origin_.X + 1,
                    std::max(y0, y) + origin_.Y + 1};
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    // The loop stops before plotting the end point, so a line from a point to itself plots nothing
    // but still reports its one-pixel box.
    while (!(x0 == x && y0 == y)) {
        PutPixel(x0, y0, Pen.Color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    pen_ = {x, y};
    Changed(Intersect(box, Clip()));
}

void TCanvas::FillRect(const TRect& r) {
    TRect touched{};
    // With a clear brush nothing is filled, and an empty rectangle is reported.
    if (Brush.Style == bsSolid) {
        touched = Intersect({r.Left + origin_.X, r.Top + origin_.Y, r.Right + origin_.X, r.Bottom + origin_.Y}, Clip());
        FillPixels(*target_, touched, Brush.Color);
    }
    Changed(touched);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    StretchDraw({x, y, x + graphic.Width(), y + graphic.Height()}, graphic);
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
    if (graphic.Empty()) return;
    const TRect shifted{r.Left + origin_.X, r.Top + origin_.Y, r.Right + origin_.X, r.Bottom + origin_.Y};
    Changed(BlitScaled(*target_, Clip(), graphic.Pixels(), shifted));
}

}  // namespace tk
