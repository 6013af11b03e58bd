#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Form.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/Image.h"
#include "toolkit/QueueBackend.h"

using namespace tk;

namespace {

std::unique_ptr<TBitmap> Solid(int w, int h, TColor c) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    b->Canvas().Brush.Color = c;
    b->Canvas().FillRect({0, 0, w, h});
    return b;
}

// A window like the lesson's: a background drawn by OnPaint under overlapping images.
class Window {
public:
    Window() {
        form.SetClientSize(240, 160);
        form.OnPaint = [this](TObject*) {
            ++paints;
            TCanvas& c = form.Canvas();
            for (int y = 0; y < 160; ++y) {
                c.Brush.Color = RGB(y, 255 - y, 90);
                c.FillRect({0, y, 240, y + 1});
            }
        };
        for (int i = 0; i < 4; ++i) {
            images.push_back(std::make_unique<TImage>(&form));
            images.back()->SetBounds(20 * i, 15 * i, 100, 60);
            images.back()->Picture().Adopt(Solid(100, 60, RGB(60 * i, 200, 255 - 60 * i)));
        }
        form.Update();
    }

    TForm form;
    // Controls leave their form when they go, so they go first.
    std::vector<std::unique_ptr<TImage>> images;
    int paints = 0;
};

// Where the frame composed from the marked area alone first differs from the whole frame
// composed again; empty when they agree.
std::string Disagreement(TForm& form) {
    form.Update();
    const std::vector<std::uint32_t> marked = form.BackBuffer().pixels;
    form.Invalidate();
    form.Update();
    const std::vector<std::uint32_t>& whole = form.BackBuffer().pixels;
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (marked[i] != whole[i])
            return "pixel (" + std::to_string(i % form.ClientWidth()) + "," + std::to_string(i / form.ClientWidth()) + ")";
    return {};
}

// Every kind of change a control goes through, in a long random order: each frame composed
// from what was marked must equal the whole frame composed again.
TEST(Compose, TheMarkedAreaAloneGivesTheWholeFrame) {
    Window w;
    std::mt19937 rng(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char* const kinds[] = {"show or hide",      "move or resize", "new picture",       "fill on the picture",
                                 "text on the picture", "autosize",     "transparent picture", "no picture"};
    for (int step = 0; step < 600; ++step) {
        TImage& image = *w.images[pick(0, 3)];
        const int kind = pick(0, 7);
        switch (kind) {
            case 0: image.SetVisible(!image.Visible()); break;
            case 1: image.SetBounds(pick(-30, 220), pick(-30, 150), pick(0, 150), pick(0, 120)); break;
            case 2: image.Picture().Adopt(Solid(pick(1, 160), pick(1, 120), RGB(pick(0, 255), pick(0, 255), pick(0, 255)))); break;
            case 3: {
                TCanvas& c = image.Canvas();
                c.Brush.Color = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
                c.FillRect({pick(-10, 80), pick(-10, 50), pick(0, 150), pick(0, 100)});
                break;
            }
            case 4: {
                TCanvas& c = image.Canvas();
                c.Brush.Style = pick(0, 1) ? bsClear : bsSolid;
                c.Font.Color = RGB(pick(0, 255), 0, pick(0, 255));
                c.TextOut(pick(-10, 60), pick(-10, 40), pick(0, 1) ? "x=0或y=0" : "判断正确");
                break;
            }
            case 5: image.SetAutoSize(!image.AutoSize()); break;
            case 6:
                if (TGraphic* g = image.Picture().Graphic()) {
                    g->SetTransparent(!g->Transparent());
                    image.Invalidate();
                }
                break;
            case 7: image.Picture().SetGraphic(nullptr); break;
        }
        const std::string where = Disagreement(w.form);
        ASSERT_EQ(where, "") << "step " << step << ", " << kinds[kind];
    }
}

// During a drag only the board changes: the frame around it, and the background beneath it,
// are not composed again.
TEST(Compose, AChangeUnderACoveringPictureComposesNothingElse) {
    Window w;
    TImage& top = *w.images[3];
    constexpr TColor kMark = 0x123456;
    w.form.BackBuffer().pixels[0] = kMark;
    const int paints = w.paints;
    top.Canvas().Brush.Color = clRed;
    top.Canvas().FillRect({0, 0, 10, 10});
    w.form.Update();
    EXPECT_EQ(w.form.BackBuffer().pixels[0], kMark) << "outside the change the last frame stays";
    EXPECT_EQ(w.paints, paints) << "the picture covers its bounds, so nothing beneath it is drawn";
    EXPECT_EQ(w.form.BackBuffer().pixels[std::size_t(top.Top()) * 240 + top.Left()], clRed);

    // Uncovered, the same change draws the background beneath the picture again.
    top.Picture().Adopt(Solid(50, 30, clWhite));
    w.form.Update();
    EXPECT_GT(w.paints, paints);
    EXPECT_EQ(w.form.BackBuffer().pixels[0], kMark);
}

// Draws straight on the form's back buffer, in a colour the test changes, with one kind of
// canvas operation.
class Marker : public TGraphicControl {
public:
    Marker(TForm* owner, int kind) : TGraphicControl(owner), kind_(kind) {}
    TColor color = clBlack;
    // Until then it draws nothing: what it draws then lands where the picture beneath it had
    // nothing to change.
    bool drawing = false;

    void Paint() override {
        if (!drawing) return;
        TCanvas& c = Canvas();
        c.Brush.Color = color;
        c.Pen.Color = color;
        c.Font.Color = color;
        c.Brush.Style = bsClear;
        switch (kind_) {
            case 0: c.TextOut(3, 2, "x=0或y=0"); break;
            case 1: c.Brush.Style = bsSolid; c.FillRect({4, 4, 30, 12}); break;
            case 2: c.MoveTo(2, 20); c.LineTo(60, 3); break;
            case 3: c.Draw(5, 5, *Solid(20, 10, color)); break;
        }
    }

private:
    int kind_;
};

// The window is sent only what composing changed. A control drawing over a covering picture
// (where no background is filled first) must still be sent whatever it drew, by any means.
TEST(Compose, TheWindowShowsEveryPixelDrawnWhileComposing) {
    const char* const kinds[] = {"text", "fill", "line", "picture"};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kinds[kind]);
        auto* backend = new QueueBackend;
        TApplication app{std::unique_ptr<Backend>(backend)};
        TForm* window = nullptr;
        app.CreateForm(window);
        TForm& form = *window;
        form.SetClientSize(120, 80);
        TImage board(&form);
        board.SetBounds(0, 0, 120, 80);
        board.Picture().Adopt(Solid(120, 80, clWhite));
        Marker marker(&form, kind);
        marker.SetBounds(20, 20, 70, 30);
        ASSERT_TRUE(app.ShowMainForm());
        form.Update();
        marker.drawing = true;
        for (const TColor color : {clRed, RGB(0, 0, 200), clBlack}) {
            marker.color = color;
            marker.Invalidate();
            form.Update();
            ASSERT_EQ(backend->LastFrame().pixels, form.BackBuffer().pixels) << "colour " << color;
        }
        std::size_t marked = 0;
        for (const std::uint32_t p : backend->LastFrame().pixels) marked += (p & 0xFFFFFF) != clWhite;
        EXPECT_GT(marked, 5u);
    }
}

}  // namespace
