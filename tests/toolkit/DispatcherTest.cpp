/*
 * Tests the form's mouse dispatcher by feeding it pointer steps and comparing the notifications
 * that controls and the form log. Some tests call the dispatcher directly through form.Mouse();
 * others queue events on a QueueBackend and let TApplication deliver them. Recorder controls
 * append to the shared g_log, which each test clears first, while ShiftForm and AimForm keep their
 * own log read back by LogOf. The cases cover hit testing where controls overlap, capture while a
 * button is held, click order, cancel, disabled controls, handlers that remove their own control,
 * modifier passing, touch and pen aiming, and cursor tracking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/QueueBackend.h"

using namespace tk;

namespace {

// Shared by every Recorder and by the form handlers a test installs, so one vector shows the order
// across all receivers. Each test that reads it clears it first.
std::vector<std::string> g_log;

// Writes every notification it gets, with its control-relative coordinates.
class Recorder : public TControl {
public:
    // Bounds arrive as left, top, right and bottom and are turned into a width and height for
    // SetBounds: {10,10,60,60} gives a 50x50 control at (10,10).
    Recorder(TForm* f, std::string n, TRect r) : TControl(f) {
        Name = std::move(n);
        SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    // The entry is written before the base implementation runs, which may hide or free this
    // control in the handler tests.
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
        Log("down", b, x, y);
        TControl::MouseDown(b, s, x, y);
    }
    // Move entries carry no button letter, so withButton is false and mbLeft is only there to fill
    // the argument.
    void MouseMove(TShiftState, int x, int y) override { Log("move", mbLeft, x, y, false); }
    void MouseUp(TMouseButton b, TShiftState, int x, int y) override { Log("up", b, x, y); }
    // The handlers run after the log: they may free the control.
    void Click() override {
        g_log.push_back(Name + ":click");
        TControl::Click();
    }
    // The cancel script sends two cancels while two buttons are held but expects a single
    // "a:cancel", so the dispatcher sends this once per press.
    void MouseCancel() override {
        g_log.push_back(Name + ":cancel");
        TControl::MouseCancel();
    }
    // Enter and leave follow the pointer regardless of enabled state: the disabled-control script
    // still expects c:enter and c:leave.
    void MouseEnter() override { g_log.push_back(Name + ":enter"); }
    void MouseLeave() override { g_log.push_back(Name + ":leave"); }

private:
    void Log(const char* what, TMouseButton b, int x, int y, bool withButton = true) {
        std::string s = Name + ":" + what;
        // mbLeft maps to L and mbRight to R; any other button, such as mbMiddle, maps to M.
        if (withButton) s += b == mbLeft ? "L" : b == mbRight ? "R" : "M";
        g_log.push_back(s + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
    }
};

// One scripted pointer action in form client coordinates. The button matters only for presses and
// releases, and leave and cancel ignore x and y.
struct Step {
    Event::Type type;
    int x, y;
    TMouseButton button = mbLeft;
};

// expected is the whole g_log after the last step, in order. disableC disables control c before
// any step runs.
struct Script {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
    bool disableC = false;
};

// Lets gtest print a failing parameter by its script name.
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

class DispatcherTest : public ::testing::TestWithParam<Script> {};

// Each run builds a fresh 200x100 form with a at (10,10)-(60,60), b overlapping it from (40,40)
// and c apart at (120,10). The form's handlers log what reaches its own surface, and moves include
// coordinates so captured moves can be told apart.
TEST_P(DispatcherTest, RoutesEvents) {
    const Script& s = GetParam();
    g_log.clear();
    TForm form;
    form.SetClientSize(200, 100);
    Recorder a(&form, "a", {10, 10, 60, 60});
    Recorder b(&form, "b", {40, 40, 90, 90});
    Recorder c(&form, "c", {120, 10, 170, 60});
    if (s.disableC) c.SetEnabled(false);
    form.OnClick = [](TObject*) { g_log.push_back("form:click"); };
    form.OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { g_log.push_back("form:down"); };
    form.OnMouseUp = [](TObject*, TMouseButton, TShiftState, int, int) { g_log.push_back("form:up"); };
    form.OnMouseMove = [](TObject*, TShiftState, int x, int y) {
        g_log.push_back("form:move(" + std::to_string(x) + "," + std::to_string(y) + ")");
    };
    MouseDispatcher& m = form.Mouse();
    // Steps go straight to the dispatcher, with no backend or application; event types other than
    // these five are skipped.
    for (const Step& st : s.steps) {
        switch (st.type) {
            case Event::Type::MouseMove: m.Move(st.x, st.y); break;
            case Event::Type::MouseDown: m.Press(st.button, st.x, st.y); break;
            case Event::Type::MouseUp: m.Release(st.button, st.x, st.y); break;
            case Event::Type::MouseLeave: m.LeaveWindow(); break;
            case Event::Type::MouseCancel: m.Cancel(); break;
            default: break;
        }
    }
    EXPECT_EQ(g_log, s.expected) << s.name;
}

using T = Event::Type;

// Logged coordinates are relative to the receiving control. A press at (20,20) on a, which sits at
// (10,10), logs a:downL(10,10). During capture, a move to (150,20) logs a:move(140,10) to a, while
// enter and leave still follow the pointer to c. Instances are named script0 to script11 by index.
INSTANTIATE_TEST_SUITE_P(
    Scripts, DispatcherTest,
    ::testing::Values(
        Script{"click comes before the release",
               {{T::MouseDown, 20, 20}, {T::MouseUp, 21, 22}},
               {"a:enter", "a:downL(10,10)", "a:click", "a:upL(11,12)"}},
        Script{"capture keeps moves and the release outside the control and the window",
               {{T::MouseDown, 20, 20}, {T::MouseMove, 150, 20}, {T::MouseMove, -30, 250}, {T::MouseUp, -30, 250}},
               {"a:enter", "a:downL(10,10)", "a:leave", "c:enter", "a:move(140,10)", "c:leave",
                "a:move(-40,240)", "a:upL(-40,240)"}},
        Script{"right and middle buttons give no click",
               {{T::MouseDown, 20, 20, mbRight}, {T::MouseUp, 20, 20, mbRight}, {T::MouseDown, 20, 20, mbMiddle},
                {T::MouseUp, 20, 20, mbMiddle}},
               {"a:enter", "a:downR(10,10)", "a:upR(10,10)", "a:downM(10,10)", "a:upM(10,10)"}},
        Script{"the later control lies above where they overlap",
               {{T::MouseDown, 50, 50}, {T::MouseUp, 50, 50}},
               {"b:enter", "b:downL(10,10)", "b:click", "b:upL(10,10)"}},
        Script{"a release outside the pressed control is no click",
               {{T::MouseDown, 20, 20}, {T::MouseUp, 130, 20}},
               {"a:enter", "a:downL(10,10)", "a:leave", "c:enter", "a:upL(120,10)"}},
        Script{"a right release during a left hold goes to the holder, the capture stays",
               {{T::MouseDown, 20, 20}, {T::MouseDown, 130, 20, mbRight}, {T::MouseUp, 130, 20, mbRight},
                {T::MouseMove, 135, 25}, {T::MouseUp, 130, 20}},
               {"a:enter", "a:downL(10,10)", "a:leave", "c:enter", "a:downR(120,10)", "a:upR(120,10)",
                "a:move(125,15)", "a:upL(120,10)"}},
        Script{"a disabled control gets enter and leave but no press; the form gets it",
               {{T::MouseMove, 130, 20}, {T::MouseDown, 130, 20}, {T::MouseUp, 130, 20}, {T::MouseMove, 100, 95}},
               {"c:enter", "form:move(130,20)", "form:down", "form:click", "form:up", "c:leave",
                "form:move(100,95)"},
               true},
        Script{"leaving the window during a hold ends no capture",
               {{T::MouseDown, 20, 20}, {T::MouseLeave, 0, 0}, {T::MouseMove, 300, 20}, {T::MouseUp, 300, 20}},
               {"a:enter", "a:downL(10,10)", "a:leave", "a:move(290,10)", "a:upL(290,10)"}},
        Script{"a press on the form's surface keeps the capture for the form, click included",
               {{T::MouseDown, 100, 95}, {T::MouseMove, 20, 20}, {T::MouseUp, 20, 20}},
               {"form:down", "a:enter", "form:move(20,20)", "form:click", "form:up"}},
        Script{"a cancelled press tells the holder once and ends the capture, with no click or release",
               {{T::MouseDown, 20, 20}, {T::MouseDown, 25, 25, mbRight}, {T::MouseCancel, 0, 0},
                {T::MouseCancel, 0, 0}, {T::MouseMove, 130, 20}, {T::MouseUp, 130, 20}, {T::MouseUp, 130, 20, mbRight}},
               {"a:enter", "a:downL(10,10)", "a:downR(15,15)", "a:cancel", "a:leave", "c:enter", "c:move(10,10)",
                "c:upL(10,10)", "c:upR(10,10)"}},
        Script{"a cancel with no button held does nothing; the next press clicks as usual",
               {{T::MouseMove, 20, 20}, {T::MouseCancel, 0, 0}, {T::MouseDown, 20, 20}, {T::MouseUp, 20, 20}},
               {"a:enter", "a:move(10,10)", "a:downL(10,10)", "a:click", "a:upL(10,10)"}},
        Script{"a cancelled press on the form's surface gives no click",
               {{T::MouseDown, 100, 95}, {T::MouseCancel, 0, 0}, {T::MouseUp, 100, 95}},
               {"form:down", "form:up"}}),
    [](const auto& info) { return "script" + std::to_string(info.index); });

// A handler may hide, disable, destroy or replace the control it belongs to; the dispatcher
// then sends that control nothing more (a destroyed one would be used after it was freed),
// and the press it was part of goes nowhere else either.
TEST(DispatcherHandlers, AControlTakenAwayByItsHandlerGetsNothingMore) {
    // InPress takes the control away from its OnMouseDown handler; InClick does it from its
    // OnClick handler.
    enum When { InPress, InClick };
    const struct {
        const char* name;
        When when;
        // The pointer is passed by reference so a case can null it or swap in a new control, and
        // the loop below then sees the change.
        std::function<void(TForm&, Recorder*&)> takeAway;
        std::vector<std::string> expected;
    } cases[] = {
        {"hidden by its click", InClick, [](TForm&, Recorder*& a) { a->SetVisible(false); },
         {"a:enter", "a:downL(10,10)", "a:click", "a:leave", "form:down", "form:click", "form:up"}},
        {"disabled by its click", InClick, [](TForm&, Recorder*& a) { a->SetEnabled(false); },
         {"a:enter", "a:downL(10,10)", "a:click", "form:down", "form:click", "form:up"}},
        {"destroyed by its click", InClick,
         [](TForm&, Recorder*& a) {
             delete a;
             // With a null, the second click does not clear OnClick on a freed control.
             a = nullptr;
         },
         {"a:enter", "a:downL(10,10)", "a:click", "form:down", "form:click", "form:up"}},
        {"replaced by its click", InClick,
         [](TForm& f, Recorder*& a) {
             delete a;
             // Same bounds as a, but named "b", so the second click's log shows the dispatcher
             // hit-testing afresh and finding the new control.
             a = new Recorder(&f, "b", {10, 10, 60, 60});
         },
         {"a:enter", "a:downL(10,10)", "a:click", "b:enter", "b:downL(10,10)", "b:click", "b:upL(10,10)"}},
        {"hidden by its press", InPress, [](TForm&, Recorder*& a) { a->SetVisible(false); },
         {"a:enter", "a:downL(10,10)", "a:leave"}},
    };
    for (const auto& c : cases) {
        g_log.clear();
        TForm form;
        form.SetClientSize(200, 100);
        // Allocated with new so the destroy and replace cases can delete it during dispatch.
        auto* a = new Recorder(&form, "a", {10, 10, 60, 60});
        form.OnClick = [](TObject*) { g_log.push_back("form:click"); };
        form.OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { g_log.push_back("form:down"); };
        form.OnMouseUp = [](TObject*, TMouseButton, TShiftState, int, int) { g_log.push_back("form:up"); };
        form.OnMouseMove = [](TObject*, TShiftState, int, int) { g_log.push_back("form:move"); };
        // Captures form and a by reference, so the handler installed next acts on whatever a holds
        // when it fires.
        auto takeAway = [&] { c.takeAway(form, a); };
        if (c.when == InClick)
            a->OnClick = [&](TObject*) { takeAway(); };
        else
            a->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { takeAway(); };
        MouseDispatcher& m = form.Mouse();
        m.Press(mbLeft, 20, 20);
        // After the hide during the press, this move and the release must log nothing, not even on
        // the form: the expected log ends at a:leave.
        if (c.when == InPress) m.Move(30, 30);
        m.Release(mbLeft, 20, 20);
        // A second click at the same place finds what is there now.
        if (c.when == InClick) {
            // Stops the handler from acting again on the second click; in the destroy case a is
            // null here.
            if (a) a->OnClick = nullptr;
            m.Press(mbLeft, 20, 20);
            m.Release(mbLeft, 20, 20);
        }
        EXPECT_EQ(g_log, c.expected) << c.name;
    }
}

// What a form of type F logs of the events a backend reports, handled by the application.
template <class F>
std::vector<std::string> LogOf(const std::vector<Event>& events) {
    // The application owns the backend through the unique_ptr; the raw pointer is kept only to
    // push events.
    auto* backend = new QueueBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    F* form = nullptr;
    app.CreateForm(form);
    // Every event is queued before a single ProcessMessages call delivers them in order.
    for (const Event& e : events) backend->Push(e);
    app.ProcessMessages();
    // The log is copied out before app is destroyed.
    return form->log;
}

// The modifiers the backend reports with a mouse event reach the Shift argument of the handler
// the event goes to, on a control and on the form's own surface.
class ShiftForm : public TForm {
public:
    // The control covers (10,10)-(60,60), so (100,95) lands on the form's own surface.
    ShiftForm() {
        SetClientSize(200, 100);
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState s, int, int) { Log("form:down", s); };
        OnMouseMove = [this](TObject*, TShiftState s, int, int) { Log("form:move", s); };
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState s, int, int) { Log("form:up", s); };
        control.SetBounds(10, 10, 50, 50);
        control.OnMouseDown = [this](TObject*, TMouseButton, TShiftState s, int, int) { Log("a:down", s); };
        control.OnMouseMove = [this](TObject*, TShiftState s, int, int) { Log("a:move", s); };
        control.OnMouseUp = [this](TObject*, TMouseButton, TShiftState s, int, int) { Log("a:up", s); };
    }
    // The shift state is written as a number. The expected strings imply ssShift is 1, ssCtrl 2
    // and ssAlt 4, so ssShift | ssCtrl logs 3.
    void Log(const char* what, TShiftState s) { log.push_back(std::string(what) + " " + std::to_string(s)); }

    // Created with this form as owner when ShiftForm is built.
    TControl control{this};
    std::vector<std::string> log;
};

TEST(DispatcherShift, TheModifiersOfEachMouseEventReachItsHandler) {
    const struct {
        const char* name;
        std::vector<Event> events;
        std::vector<std::string> expected;
    } cases[] = {
        {"on a control",
         {{T::MouseMove, 20, 20, mbLeft, kNone, ssShift},
          {T::MouseDown, 20, 20, mbLeft, kNone, ssShift | ssCtrl},
          {T::MouseMove, 30, 30, mbLeft, kNone, ssAlt},
          {T::MouseUp, 30, 30, mbLeft, kNone, 0}},
         {"a:move 1", "a:down 3", "a:move 4", "a:up 0"}},
        {"on the form's surface",
         {{T::MouseMove, 100, 95, mbLeft, kNone, ssCtrl},
          {T::MouseDown, 100, 95, mbRight, kNone, ssShift | ssAlt},
          {T::MouseUp, 100, 95, mbRight, kNone, ssShift}},
         {"form:move 2", "form:down 5", "form:up 1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LogOf<ShiftForm>(c.events), c.expected) << c.name;
}

// A finger's or a pen's press that the form aims elsewhere is, with its moves and releases, a
// press made there; a mouse's press is never aimed, and the aim ends with the press.
class AimForm : public TForm {
public:
    AimForm() {
        SetClientSize(200, 100);
        // Presses left of control a are meant for its left edge, 10 pixels to the right.
        OnAim = [this](TObject*, TPoint at) {
            log.push_back("aim(" + std::to_string(at.X) + "," + std::to_string(at.Y) + ")");
            // The offset found at the press is kept for the whole press: OnAim is logged only
            // once. A touch at (5,20) becomes (15,20), inside a, and logs a:down(5,10). The pen's
            // release at (150,30) reaches a as (150,20), outside its width, so it gives no click.
            return at.X < 10 ? TPoint{at.X + 10, at.Y} : at;
        };
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) { Log("form:down", x, y); };
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) { Log("form:up", x, y); };
        control.SetBounds(10, 10, 50, 50);
        control.OnClick = [this](TObject*) { log.push_back("a:click"); };
        control.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) { Log("a:down", x, y); };
        control.OnMouseMove = [this](TObject*, TShiftState, int x, int y) { Log("a:move", x, y); };
        control.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) { Log("a:up", x, y); };
    }
    void Log(const char* what, int x, int y) {
        log.push_back(std::string(what) + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
    }

    TControl control{this};
    std::vector<std::string> log;
};

// Events built without setting pointer act as mouse presses, which the third case shows are never
// aimed.
TEST(DispatcherAim, AFingersOrPensPressGoesWhereTheFormAimsIt) {
    Event touchDown{T::MouseDown, 5, 20};
    touchDown.pointer = pkTouch;
    Event penDown{T::MouseDown, 6, 30};
    penDown.pointer = pkPen;
    const struct {
        const char* name;
        std::vector<Event> events;
        std::vector<std::string> expected;
    } cases[] = {
        {"a touch beside the control presses, moves and clicks it",
         {touchDown, {T::MouseMove, 8, 25}, {T::MouseUp, 5, 20}, {T::MouseMove, 5, 20}},
         {"aim(5,20)", "a:down(5,10)", "a:move(8,15)", "a:click", "a:up(5,10)"}},
        {"a pen the same; its release far off is no click",
         {penDown, {T::MouseUp, 150, 30}},
         {"aim(6,30)", "a:down(6,20)", "a:up(150,20)"}},
        {"a mouse is not aimed",
         {{T::MouseDown, 5, 20}, {T::MouseUp, 5, 20}},
         {"form:down(5,20)", "form:up(5,20)"}},
        {"a cancelled touch leaves no aim behind",
         {touchDown, {T::MouseCancel}, {T::MouseDown, 5, 20}, {T::MouseUp, 5, 20}},
         {"aim(5,20)", "a:down(5,10)", "form:down(5,20)", "form:up(5,20)"}},
        {"a second button during an aimed press goes by its aim",
         {touchDown, {T::MouseDown, 7, 20, mbRight}, {T::MouseUp, 7, 20, mbRight}, {T::MouseUp, 5, 20}},
         {"aim(5,20)", "a:down(5,10)", "a:down(7,10)", "a:up(7,10)", "a:click", "a:up(5,10)"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LogOf<AimForm>(c.events), c.expected) << c.name;
}

TEST(DispatcherCursor, FollowsTheControlUnderThePointerAndTheCapture) {
    auto* backend = new QueueBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    TForm form;
    form.SetClientSize(200, 100);
    Recorder a(&form, "a", {10, 10, 60, 60});
    // Set on a alone, so the form's surface keeps crDefault.
    a.SetCursor(crHandPoint);
    form.Mouse().Move(20, 20);
    EXPECT_EQ(backend->Cursor(), crHandPoint);
    // (100,95) lies outside a, so the backend is told the default cursor.
    form.Mouse().Move(100, 95);
    EXPECT_EQ(backend->Cursor(), crDefault);
    form.Mouse().Move(20, 20);
    form.Mouse().Press(mbLeft, 20, 20);
    // Left is held on a, so capture keeps a's cursor even over the form's surface.
    form.Mouse().Move(100, 95);
    EXPECT_EQ(backend->Cursor(), crHandPoint) << "the holder's cursor stays during the capture";
    // The release ends capture with the pointer over the form's surface, so the cursor falls back
    // to the default.
    form.Mouse().Release(mbLeft, 100, 95);
    EXPECT_EQ(backend->Cursor(), crDefault);
}

}  // namespace
