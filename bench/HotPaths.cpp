// The hot paths of a lesson, each against the floor: reading the board picture from the page
// cache and decoding it into the back buffer's pixel format, which every drag move must do.
#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardItems.h"
#include "bench/Session.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace {

// Whether the frame is composed and handed to the backend after the handler.
constexpr bool kPresent = true;
// Whether the lesson runs in the mode 讲解, where every drop writes its explanation on the board
// and every later rebuild writes it again.
constexpr bool kExplaining = true;

// A session that does not reach the state a benchmark needs skips that benchmark.
template <class Body>
void Guarded(benchmark::State& state, Body body) {
    try {
        body();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void Floor(benchmark::State& state) {
    Guarded(state, [&] {
        Session s;
        const std::string path = s.DataFile("text1.bmp");
        for (auto _ : state) {
            const auto bytes = tk::ReadFileBytes(path);
            tk::PixelImage image = tk::DecodeBmp(bytes);
            benchmark::DoNotOptimize(image.pixels.data());
        }
    });
}

// A pointer move during a drag: cursor, reload of the board picture and the whole board drawn
// again. Presenting hands the frame to the display-less backend, which keeps a copy of it: the
// stand-in for the copy into the window.
void DragMove(benchmark::State& state, Scene scene, bool present, bool explaining = false) {
    Guarded(state, [&] {
        Session s;
        if (explaining) Form1->SetExplaining(true);
        s.Reach(scene);
        s.Harness().backend().keepFrames = true;
        s.TakeUp(Session::CarriedElement(scene));
        int i = 0;
        for (auto _ : state) {
            // Back and forth, so that every frame differs from the one before.
            const int dx = (++i & 1) ? 40 : 0;
            s.Move(300 + dx, 200 + dx / 2);
            if (present) s.Present();
        }
    });
}

// The release of a verdict word: the drop, then the board rebuilt from its picture. The wrong
// verdict under Q => P keeps the exercise at stage 3, so every release is the same; in the mode
// 讲解 it writes the counterexample of x²=y² ⇒ x=y in two lines.
void ReleaseRedraw(benchmark::State& state, bool present, bool explaining = false) {
    Guarded(state, [&] {
        Session s;
        if (explaining) Form1->SetExplaining(true);
        s.Reach(Scene::LinesAndVerdict);
        for (auto _ : state) {
            s.TakeUp(1);
            s.DropInto(SlotConverse);
            if (present) s.Present();
        }
    });
}

void Tip(benchmark::State& state, bool present) {
    Guarded(state, [&] {
        Session s;
        for (auto _ : state) {
            ShowTip("显示命题元素");
            if (present) s.Present();
        }
    });
}

void PaletteHandler(benchmark::State& state, bool present) {
    Guarded(state, [&] {
        Session s;
        for (auto _ : state) {
            Form1->cmdyskClick(Form1->cmdysk);
            if (present) s.Present();
        }
    });
}

// A press and a release on the palette button through the dispatcher: the button's pressed
// and hovered looks are painted and presented, and the handler runs between them.
void PaletteButtonClick(benchmark::State& state) {
    Guarded(state, [&] {
        Session s;
        tk::QueueBackend& backend = s.Harness().backend();
        s.Harness().Move(kPaletteButtonBounds);
        for (auto _ : state) {
            backend.Down(kPaletteButtonBounds.CentreX(), kPaletteButtonBounds.CentreY());
            backend.Up(kPaletteButtonBounds.CentreX(), kPaletteButtonBounds.CentreY());
            s.Harness().app().ProcessMessages();
        }
    });
}

}  // namespace

BENCHMARK(Floor);
BENCHMARK_CAPTURE(DragMove, stage1_p_filled, Scene::PFilled, !kPresent);
BENCHMARK_CAPTURE(DragMove, stage3_lines_verdict, Scene::LinesAndVerdict, !kPresent);
BENCHMARK_CAPTURE(DragMove, stage5_relation, Scene::Relation, !kPresent);
BENCHMARK_CAPTURE(DragMove, stage1_p_filled_presented, Scene::PFilled, kPresent);
BENCHMARK_CAPTURE(DragMove, stage3_lines_verdict_presented, Scene::LinesAndVerdict, kPresent);
BENCHMARK_CAPTURE(DragMove, stage5_relation_presented, Scene::Relation, kPresent);
BENCHMARK_CAPTURE(DragMove, stage3_explaining, Scene::LinesAndVerdict, !kPresent, kExplaining);
BENCHMARK_CAPTURE(DragMove, stage3_explaining_presented, Scene::LinesAndVerdict, kPresent, kExplaining);
BENCHMARK_CAPTURE(ReleaseRedraw, stage3, !kPresent);
BENCHMARK_CAPTURE(ReleaseRedraw, stage3_presented, kPresent);
BENCHMARK_CAPTURE(ReleaseRedraw, stage3_explaining, !kPresent, kExplaining);
BENCHMARK_CAPTURE(ReleaseRedraw, stage3_explaining_presented, kPresent, kExplaining);
BENCHMARK_CAPTURE(Tip, handler, !kPresent);
BENCHMARK_CAPTURE(Tip, presented, kPresent);
BENCHMARK_CAPTURE(PaletteHandler, handler, !kPresent);
BENCHMARK_CAPTURE(PaletteHandler, presented, kPresent);
BENCHMARK(PaletteButtonClick);
