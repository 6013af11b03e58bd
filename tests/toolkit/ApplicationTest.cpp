#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/Form.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/QueueBackend.h"

using namespace tk;

namespace {

TEST(Application, ErrorBoxMessageEndsWithAFullStopUnlessItEndsLow) {
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot open file /x/y.bmp", "Cannot open file /x/y.bmp."},
        {"JPEG error #53", "JPEG error #53."},
        {"Already done.", "Already done."},
        {"Really!", "Really!"},
        {"Ends in a dash-", "Ends in a dash-"},
        {"请安装 xchm", "请安装 xchm."},
        {"帮助", "帮助."},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(TApplication::BoxMessage(in), out) << in;
}

class Thrower : public TForm {
public:
    Thrower() {
        SetClientSize(50, 50);
        OnClick = [this](TObject*) {
            ++clicks;
            throw EInvalidGraphic();
        };
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    }
    int clicks = 0;
    int ups = 0;
};

TEST(Application, AnErrorEndsItsHandlerAndTheLoopGoesOn) {
    auto* backend = new QueueBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    Thrower* form = nullptr;
    app.CreateForm(form);
    for (int i = 0; i < 2; ++i) {
        backend->Down(10, 10);
        backend->Up(10, 10);
    }
    app.Run();
    EXPECT_EQ(form->clicks, 2);
    EXPECT_EQ(form->ups, 0) << "the failing click ends that release's handling";
    ASSERT_EQ(backend->boxes.size(), 2u);
    EXPECT_EQ(backend->boxes[0].message, "Bitmap image is not valid.");
    EXPECT_EQ(backend->boxes[0].title, app.Title());
    EXPECT_TRUE(backend->WindowOpen());
    EXPECT_GE(backend->Presented(), 1);
}

// Work left for after the frame: it runs once what the events changed has been presented, an
// error in it is shown as a handler's is, and what it leaves in turn waits for the next round.
TEST(Application, WorkLeftForAfterTheFrameRunsOnceTheFrameIsPresented) {
    auto* backend = new QueueBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    TForm* form = nullptr;
    app.CreateForm(form);
    form->SetClientSize(40, 40);
    ASSERT_TRUE(app.ShowMainForm());
    std::vector<std::string> done;
    form->OnClick = [&](TObject*) {
        form->Color = clRed;
        form->Invalidate();
        app.AfterFrame([&] {
            done.push_back("shown " + std::to_string(backend->LastFrame().pixels[0] == clRed));
            app.AfterFrame([&] { done.push_back("left by the first"); });
            throw std::runtime_error("cannot keep it");
        });
    };
    backend->Down(5, 5);
    backend->Up(5, 5);
    app.ProcessMessages();
    EXPECT_EQ(done, (std::vector<std::string>{"shown 1"}));
    ASSERT_EQ(backend->boxes.size(), 1u);
    EXPECT_EQ(backend->boxes[0].message, "cannot keep it.");
    app.ProcessMessages();
    EXPECT_EQ(done, (std::vector<std::string>{"shown 1", "left by the first"}));
    app.ProcessMessages();
    EXPECT_EQ(done.size(), 2u) << "each runs once";
}

// The colour the window shows at (30, 30).
TColor ShownAt30(const QueueBackend& backend) {
    const PixelImage& shown = backend.LastFrame();
    return shown.pixels.empty() ? 0 : shown.pixels[30 * std::size_t(shown.width) + 30] & 0xFFFFFF;
}

// Notes that colour each time the loop goes to wait for an event.
class WaitWatcher : public QueueBackend {
public:
    void WaitEvent() override {
        shownAtWait.push_back(ShownAt30(*this));
        QueueBackend::WaitEvent();
    }
    std::vector<TColor> shownAtWait;
};

// Notes it each time an error box comes up.
class BoxWatcher : public QueueBackend {
public:
    bool ShowErrorBox(const std::string& title, const std::string& message) override {
        shownAtBox.push_back(ShownAt30(*this));
        return QueueBackend::ShowErrorBox(title, message);
    }
    std::vector<TColor> shownAtBox;
};

// Paints, then answers events as the picture button does; `arriving` come in while it paints.
class Yielding : public TGraphicControl {
public:
    Yielding(TForm* owner, QueueBackend& backend) : TGraphicControl(owner), backend_(backend) {
        SetBounds(0, 0, 10, 10);
    }
    std::vector<Event> arriving;

protected:
    void Paint() override {
        for (const Event& e : arriving) backend_.Push(e);
        arriving.clear();
        Application->ProcessMessages();
    }

private:
    QueueBackend& backend_;
};

// Each click paints the window in the next colour.
class Shades : public TForm {
public:
    Shades() {
        SetClientSize(50, 50);
        OnPaint = [this](TObject*) {
            Canvas().Brush.Color = shades[std::size_t(clicks) % 3];
            Canvas().FillRect({0, 0, 50, 50});
        };
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            ++clicks;
            Invalidate();
        };
    }
    const TColor shades[3] = {clBlack, RGB(0, 0, 255), clRed};
    int clicks = 0;
};

// An event handled while a frame is composed changes the next frame. Its event is gone from the
// queue, so the loop must show that frame before it waits, not when some other event comes.
TEST(Application, WhatChangedWhileComposingIsShownBeforeTheLoopWaits) {
    auto* backend = new WaitWatcher;
    TApplication app{std::unique_ptr<Backend>(backend)};
    Shades* form = nullptr;
    app.CreateForm(form);
    Yielding control(form, *backend);
    ASSERT_TRUE(app.ShowMainForm());
    backend->Down(30, 30);
    control.arriving = {{Event::Type::MouseDown, 30, 30}};
    app.Run();
    EXPECT_EQ(form->clicks, 2);
    ASSERT_FALSE(backend->shownAtWait.empty());
    EXPECT_EQ(backend->shownAtWait.front(), clRed) << "the second click's frame was left unshown while waiting";
}

// A click marks the window for red, then fails, as the palette button fills the board before
// its picture fails to load; the paint itself may fail as well.
class FillsThenFails : public TForm {
public:
    explicit FillsThenFails(bool paintFails) {
        SetClientSize(50, 50);
        OnPaint = [this, paintFails](TObject*) {
            Canvas().Brush.Color = filled ? clRed : clBlack;
            Canvas().FillRect({0, 0, 50, 50});
            if (filled && paintFails) throw EFOpenError("/nowhere/paint.bmp");
        };
        OnClick = [this](TObject*) {
            filled = true;
            Invalidate();
            throw EInvalidGraphic();
        };
    }
    bool filled = false;
};

TEST(Application, TheErrorBoxComesUpOverWhatTheFailedHandlerDrew) {
    const struct {
        const char* name;
        bool insidePaint;
        bool paintFails;
        std::vector<std::string> boxes;
    } cases[] = {
        {"a click", false, false, {"Bitmap image is not valid."}},
        // As a click that comes while the picture button's paint processes messages.
        {"a click handled inside a paint", true, false, {"Bitmap image is not valid."}},
        // The paint's own error comes after the handler's.
        {"a click whose frame fails to paint", false, true,
         {"Bitmap image is not valid.", "Cannot open file /nowhere/paint.bmp."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* backend = new BoxWatcher;
        TApplication app{std::unique_ptr<Backend>(backend)};
        FillsThenFails* form = nullptr;
        app.CreateForm(form, c.paintFails);
        Yielding painter(form, *backend);
        ASSERT_TRUE(app.ShowMainForm());
        ASSERT_EQ(ShownAt30(*backend), clBlack);
        const std::vector<Event> click{{Event::Type::MouseDown, 30, 30}, {Event::Type::MouseUp, 30, 30}};
        if (c.insidePaint) {
            painter.arriving = click;
            painter.Invalidate();
        } else {
            for (const Event& e : click) backend->Push(e);
        }
        app.Run();
        std::vector<std::string> boxes;
        for (const auto& box : backend->boxes) boxes.push_back(box.message);
        EXPECT_EQ(boxes, c.boxes);
        if (!c.paintFails) {
            EXPECT_EQ(backend->shownAtBox, std::vector<TColor>{clRed}) << "the box came up over the frame before the click";
        }
    }
}

TEST(Application, TheReporterReplacesTheBox) {
    auto* backend = new QueueBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    std::string seen;
    app.SetErrorReporter([&](const std::string&, const std::string& m) { seen = m; });
    app.HandleException(EFOpenError("/nowhere/a.bmp"));
    EXPECT_EQ(seen, "Cannot open file /nowhere/a.bmp.");
    EXPECT_TRUE(backend->boxes.empty());
}

TEST(Application, TitleIsTheExecutablesNameWithoutExtension) {
    TApplication app{std::make_unique<QueueBackend>()};
    EXPECT_EQ(app.Title(), "toolkit_tests");
}

}  // namespace
