/*
 * Tests for TPicButton3D driven through a queued backend: events are pushed, the application's
 * message loop runs, and each test reads the button's state and the pixel the last presented frame
 * shows. Every look gets its own flat colour, so a single probed pixel tells which picture is on
 * screen. The fixture builds a 200x100 form with a 40x20 button at (20,20); (30,30) therefore lies
 * inside the button and (150,80) outside it. Helpers always process messages before checking, so
 * paints and state changes caused by an event are visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "controls/PicButton3D.h"
#include "tests/support/PixelProbe.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Form.h"
#include "toolkit/QueueBackend.h"

using namespace tk;

namespace {

// Builds a w by h bitmap filled with one colour and hands it to the picture through Adopt, so
// later reads of the picture see that colour everywhere.
void Solid(TPicture& p, int w, int h, TColor c) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    b->Canvas().Brush.Color = c;
    b->Canvas().FillRect({0, 0, w, h});
    p.Adopt(std::move(b));
}

// Four distinct greys, one per look, so a probe at one pixel says which look was painted.
constexpr TColor kNorm = 0x101010, kDown = 0x202020, kOver = 0x303030, kDisable = 0x404040;

// Each test gets a fresh application, form and button; the button is owned by the form, so the
// fixture keeps only raw pointers.
class Button : public ::testing::Test {
protected:
    Button() {
        app.CreateForm(form);
        form->SetClientSize(200, 100);
        button = new TPicButton3D(form);
        button->SetBounds(20, 20, 40, 20);
        // AutoSize is on and every look is 40x20, so the bounds stay 20..60 by 20..40 unless a
        // test gives a look another size.
        button->SetAutoSize(true);
        Solid(button->Picture(), 40, 20, kNorm);
        Solid(button->PicNorm(), 40, 20, kNorm);
        Solid(button->PicDown(), 40, 20, kDown);
        Solid(button->PicOver(), 40, 20, kOver);
        Solid(button->PicDisable(), 40, 20, kDisable);
        // The form is shown before any test body runs, so the first ProcessMessages paints the
        // normal look.
        app.ShowMainForm();
    }
    // The colour the window shows in the middle of the button.
    TColor Shown() {
        // Pending paints must run first, or the frame would still show the look from before the
        // last change.
        app.ProcessMessages();
        return probe::At(backend->LastFrame(), 30, 30);
    }
    // Events default to the left button; the queue is drained at once so the very next check sees
    // the event's effect.
    void Send(Event::Type t, int x, int y, TMouseButton b = mbLeft) {
        backend->Push({t, x, y, b});
        app.ProcessMessages();
    }

    // Members initialise in declaration order, so the backend exists before app takes ownership of
    // it; the raw pointer stays valid for the test's life because app owns it.
    QueueBackend* backend = new QueueBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    TForm* form = nullptr;
    TPicButton3D* button = nullptr;
};

// Uses a plain form with no application loop, checking only the constructor's defaults.
TEST(PicButton3D, ANewButtonIs105SquareNormalAndEnabled) {
    TForm form;
    TPicButton3D b(&form);
    EXPECT_EQ(b.Width(), 105);
    EXPECT_EQ(b.Height(), 105);
    EXPECT_EQ(b.PicState(), TPicButton3D::stNormal);
    EXPECT_FALSE(b.Disabled());
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.ControlStyle & csReplicatable);
}

// Each step sends one event, then checks both the state and the colour on screen; right and middle
// presses also show the pressed look, and the step index names the failing row.
TEST_F(Button, LooksFollowThePointerAndEveryButton) {
    using T = Event::Type;
    struct Step {
        T type;
        int x, y;
        TMouseButton button;
        TPicButton3D::TPicState state;
        TColor shown;
    } steps[] = {
        {T::MouseMove, 30, 30, mbLeft, TPicButton3D::stOver, kOver},
        {T::MouseDown, 30, 30, mbRight, TPicButton3D::stDown, kDown},
        {T::MouseUp, 30, 30, mbRight, TPicButton3D::stOver, kOver},
        {T::MouseDown, 30, 30, mbMiddle, TPicButton3D::stDown, kDown},
        {T::MouseUp, 30, 30, mbMiddle, TPicButton3D::stOver, kOver},
        {T::MouseDown, 30, 30, mbLeft, TPicButton3D::stDown, kDown},
        // Moving off during the hold: the leave shows the normal look...
        {T::MouseMove, 150, 80, mbLeft, TPicButton3D::stNormal, kNorm},
        // ...and the release the hovered one, although the pointer is outside.
        {T::MouseUp, 150, 80, mbLeft, TPicButton3D::stOver, kOver},
        {T::MouseMove, 160, 80, mbLeft, TPicButton3D::stOver, kOver},
        {T::MouseMove, 30, 30, mbLeft, TPicButton3D::stOver, kOver},
        {T::MouseMove, 150, 80, mbLeft, TPicButton3D::stNormal, kNorm},
        // A cancelled press lets the button up to the look the pointer gives it.
        {T::MouseMove, 30, 30, mbLeft, TPicButton3D::stOver, kOver},
        {T::MouseDown, 30, 30, mbLeft, TPicButton3D::stDown, kDown},
        {T::MouseCancel, 0, 0, mbLeft, TPicButton3D::stOver, kOver},
        {T::MouseDown, 30, 30, mbLeft, TPicButton3D::stDown, kDown},
        {T::MouseMove, 150, 80, mbLeft, TPicButton3D::stNormal, kNorm},
        {T::MouseCancel, 0, 0, mbLeft, TPicButton3D::stNormal, kNorm},
    };
    int i = 0;
    for (const Step& s : steps) {
        Send(s.type, s.x, s.y, s.button);
        // The state alone could differ from the frame if a change did not repaint, so both are
        // checked.
        EXPECT_EQ(button->PicState(), s.state) << "step " << i;
        EXPECT_EQ(Shown(), s.shown) << "step " << i;
        ++i;
    }
    // After every paint the InPaint flag must be cleared again.
    EXPECT_FALSE(button->InPaint());
}

TEST_F(Button, OnlyTheLeftButtonClicksAndTheClickSeesThePressedLook) {
    int clicks = 0;
    // Value-initialised; the final check shows the click handler did run and saw the pressed
    // state.
    TPicButton3D::TPicState during{};
    button->OnClick = [&](TObject*) {
        ++clicks;
        during = button->PicState();
    };
    // Full presses and releases of right, middle and then left, all over the button; only the left
    // one should count.
    for (TMouseButton b : {mbRight, mbMiddle, mbLeft}) {
        Send(Event::Type::MouseDown, 30, 30, b);
        Send(Event::Type::MouseUp, 30, 30, b);
    }
    // A cancelled left press is no click, and neither is the release that may still come.
    Send(Event::Type::MouseDown, 30, 30, mbLeft);
    // The cancel uses Send's default left button.
    Send(Event::Type::MouseCancel, 0, 0);
    Send(Event::Type::MouseUp, 30, 30, mbLeft);
    // The single click comes from the left press in the loop above.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(during, TPicButton3D::stDown);
}

TEST_F(Button, EnterOrSpacePressesItAsTheMouseWouldAndClicksOnceAtTheRelease) {
    int clicks = 0;
    TPicButton3D::TPicState during{};
    button->OnClick = [&](TObject*) {
        ++clicks;
        during = button->PicState();
    };
    // The only focus target is the button, so one Tab gives it the keyboard focus.
    form->FocusOrder = [this] { return std::vector<FocusTarget>{ControlTarget(*button, 0)}; };
    auto key = [this](Event::Type t, TKey k, bool repeat = false) {
        backend->Push({t, 0, 0, mbLeft, k, 0, repeat});
        app.ProcessMessages();
    };
    key(Event::Type::KeyDown, kTab);
    key(Event::Type::KeyUp, kTab);
    // The pointer away from the button: the key's release brings the normal look back; over it,
    // the hovered one.
    for (const auto& [pointer, after] : {std::pair{150, kNorm}, std::pair{30, kOver}}) {
        Send(Event::Type::MouseMove, pointer, 30);
        for (TKey k : {kEnter, kSpace}) {
            const int before = clicks;
            key(Event::Type::KeyDown, k);
            // An auto-repeated key-down must neither click nor change the pressed look.
            key(Event::Type::KeyDown, k, true);
            EXPECT_EQ(Shown(), kDown) << "pressed while the key is down";
            EXPECT_EQ(clicks, before) << "no click before the release";
            key(Event::Type::KeyUp, k);
            EXPECT_EQ(clicks, before + 1) << "one click for the stroke";
            EXPECT_EQ(during, TPicButton3D::stDown) << "the click sees the pressed look";
            EXPECT_EQ(Shown(), after);
        }
    }
    // A mouse press gives the key's press up: neither the key's release nor the mouse clicks.
    Send(Event::Type::MouseMove, 150, 30);
    key(Event::Type::KeyDown, kEnter);
    Send(Event::Type::MouseDown, 150, 30);
    Send(Event::Type::MouseUp, 150, 30);
    key(Event::Type::KeyUp, kEnter);
    // Four clicks: Enter and Space at each of the two pointer positions in the loop, none from the
    // interrupted stroke.
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(Shown(), kNorm);
}

TEST_F(Button, DisabledKeepsItsLookAndTakesNoPress) {
    int presses = 0;
    // Counts mouse-downs the button passes on; a disabled button must pass on none.
    button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    button->SetDisabled(true);
    EXPECT_FALSE(button->Enabled());
    // SetDisabled repaints at once with the disabled picture, before any pointer movement.
    EXPECT_EQ(Shown(), kDisable);
    Send(Event::Type::MouseMove, 30, 30);
    EXPECT_EQ(button->PicState(), TPicButton3D::stDisabled);
    Send(Event::Type::MouseDown, 30, 30);
    Send(Event::Type::MouseUp, 30, 30);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Shown(), kDisable);
    Send(Event::Type::MouseMove, 150, 80);
    EXPECT_EQ(button->PicState(), TPicButton3D::stDisabled);

    // Enabled again under the pointer: normal until the next leave and enter.
    Send(Event::Type::MouseMove, 30, 30);
    button->SetDisabled(false);
    EXPECT_EQ(Shown(), kNorm);
    // A move within the button is no new enter, so the look stays normal.
    Send(Event::Type::MouseMove, 31, 30);
    EXPECT_EQ(Shown(), kNorm);
    Send(Event::Type::MouseMove, 150, 80);
    Send(Event::Type::MouseMove, 30, 30);
    EXPECT_EQ(Shown(), kOver);
}

// With the disabled picture emptied, nothing of the button shows and the form's colour appears at
// the probe.
TEST_F(Button, DisabledWithoutItsPictureDrawsNothing) {
    button->PicDisable().SetGraphic(nullptr);
    button->SetDisabled(true);
    EXPECT_EQ(Shown(), form->Color);
    Send(Event::Type::MouseMove, 30, 30);
    Send(Event::Type::MouseDown, 30, 30);
    EXPECT_EQ(Shown(), form->Color);
    // Drawing nothing only works because the button is not marked opaque, so the form paints
    // beneath it.
    EXPECT_FALSE(button->ControlStyle & csOpaque);
}

TEST_F(Button, SettingAPropertyToItsValueRepaintsNothing) {
    app.ProcessMessages();
    // Counts frames presented so far; properties set to the values they already hold must add
    // none.
    const int presented = backend->Presented();
    button->SetStretch(false);
    button->SetCenter(false);
    button->SetTransparent(false);
    app.ProcessMessages();
    EXPECT_EQ(backend->Presented(), presented);
    // A real change of Center gives exactly one more frame.
    button->SetCenter(true);
    app.ProcessMessages();
    EXPECT_EQ(backend->Presented(), presented + 1);
}

TEST_F(Button, DrawRectPlacesThePicture) {
    // Without AutoSize the bounds stay 95x30 while the normal look is 100x20, so placement can be
    // seen.
    button->SetAutoSize(false);
    button->SetBounds(20, 20, 95, 30);
    Solid(button->PicNorm(), 100, 20, kNorm);
    app.ProcessMessages();  // a paint copies the look into the displayed picture
    EXPECT_EQ(button->Picture().Width(), 100);
    TRect r = button->DrawRect();
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Right, 100);
    button->SetCenter(true);
    r = button->DrawRect();
    // Centred: left (95 - 100) / 2 = -2 by truncating integer division, top (30 - 20) / 2 = 5.
    EXPECT_EQ(r.Left, -2) << "(95 - 100) / 2 rounds toward zero";
    EXPECT_EQ(r.Top, 5);
    EXPECT_EQ(r.Width(), 100);
    button->SetStretch(true);
    r = button->DrawRect();
    // Stretched, the picture fills the client rectangle, 0..95 by 0..30, whatever Center says.
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Right, 95);
    EXPECT_EQ(r.Bottom, 30) << "stretch wins over centre";
}

TEST_F(Button, AutoSizeFollowsTheShownLooksSize) {
    // Only the hovered look is 50x24; hovering resizes the button to it and leaving restores the
    // normal 40x20.
    Solid(button->PicOver(), 50, 24, kOver);
    Send(Event::Type::MouseMove, 30, 30);
    app.ProcessMessages();
    EXPECT_EQ(button->Width(), 50);
    EXPECT_EQ(button->Height(), 24);
    Send(Event::Type::MouseMove, 150, 80);
    app.ProcessMessages();
    EXPECT_EQ(button->Width(), 40);
    EXPECT_EQ(button->Height(), 20);
}

TEST_F(Button, ALookChangedWhileShownAppearsAtTheNextPaintOnly) {
    EXPECT_EQ(Shown(), kNorm);
    // Refilling the normal look in place does not invalidate, so the old colour is still on
    // screen.
    Solid(button->PicNorm(), 40, 20, 0x505050);
    EXPECT_EQ(Shown(), kNorm);
    // Assigning the displayed picture invalidates; the paint shows the current look again.
    TPicture other;
    Solid(other, 40, 20, 0x606060);
    button->SetPicture(other);
    EXPECT_EQ(Shown(), 0x505050u);
}

// The window chooses what to compose before the button paints its new look: a smaller look
// after a covering one must not leave the old look showing around it.
TEST_F(Button, ALookThatCoversLessLetsTheWindowShowThrough) {
    // AutoSize off keeps the 40x20 bounds while the hovered look is 20x10, covering only x 20..39
    // and y 20..29.
    button->SetAutoSize(false);
    Solid(button->PicOver(), 20, 10, kOver);
    EXPECT_EQ(Shown(), kNorm);
    // A full-size look marks the button opaque; the smaller one clears the flag so the form paints
    // under it.
    EXPECT_TRUE(button->ControlStyle & csOpaque);
    Send(Event::Type::MouseMove, 25, 25);
    EXPECT_FALSE(button->ControlStyle & csOpaque);
    // (25,25) is inside the small look, while the probe at (30,30) is below it and shows the form.
    EXPECT_EQ(probe::At(backend->LastFrame(), 25, 25), kOver);
    EXPECT_EQ(Shown(), form->Color) << "beneath the smaller look the window shows again";
    Send(Event::Type::MouseMove, 150, 80);
    EXPECT_TRUE(button->ControlStyle & csOpaque);
    EXPECT_EQ(Shown(), kNorm);
}

TEST_F(Button, PaintProcessesPendingMessagesWithInPaintSet) {
    bool inPaintSeen = false;
    form->OnMouseMove = [&](TObject*, TShiftState, int, int) { inPaintSeen = button->InPaint(); };
    // Queues a pointer move without processing it; it is outside the button, so the form's handler
    // receives it.
    backend->Move(150, 90);
    // The repaint runs the queued move while InPaint is still set, which the handler records.
    button->Repaint();
    EXPECT_TRUE(inPaintSeen) << "the queued move ran inside the paint";
    EXPECT_FALSE(button->InPaint());
}

TEST_F(Button, ProgressRepaintsOnlyWhenIncrementalAndPassesOn) {
    int passed = 0;
    button->OnProgress = [&](TObject*, TProgressStage, std::uint8_t pct, bool, const TRect&, const std::string& msg) {
        ++passed;
        EXPECT_EQ(pct, 40);
        EXPECT_EQ(msg, "m");
    };
    ASSERT_EQ(Shown(), kNorm);
    // A new normal look shows only when something paints; the displayed picture tells.
    Solid(button->PicNorm(), 40, 20, 0x505050);
    // Reads the displayed picture's own graphic, not the window, so it shows whether a paint
    // copied the current look in.
    auto displayed = [&] { return probe::At(button->Picture().Graphic()->Pixels(), 5, 5); };
    auto progress = [&](bool redrawNow) {
        // Calls the displayed picture's progress handler as its graphic would, with a fixed stage,
        // percentage and message.
        button->Picture().OnProgress(&button->Picture(), TProgressStage::psRunning, 40, redrawNow, {}, "m");
    };
    // Only the incremental case with redrawNow set repaints and copies the new look into the
    // displayed picture.
    const struct {
        bool incremental, redrawNow;
        TColor displayed;
    } cases[] = {
        {false, true, kNorm},
        {true, false, kNorm},
        {true, true, 0x505050},
    };
    int i = 0;
    for (const auto& c : cases) {
        button->IncrementalDisplay = c.incremental;
        progress(c.redrawNow);
        EXPECT_EQ(displayed(), c.displayed) << "case " << i;
        // Every case passes the progress on, so the count equals the cases run so far.
        EXPECT_EQ(passed, ++i) << "every progress is passed on";
    }
    EXPECT_FALSE(button->InPaint());

    // No palettes here: a graphic that says its palette changed is told it is done with.
    button->Picture().Graphic()->PaletteModified = true;
    EXPECT_FALSE(button->NotifyPaletteChange());
    EXPECT_FALSE(button->Picture().Graphic()->PaletteModified);
}

}  // namespace
