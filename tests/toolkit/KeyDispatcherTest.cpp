/*
 * Drives keyboard focus through a small form and checks where the focus lands, which targets get
 * used and what the focus ring paints. Window builds the form and fills its FocusOrder from the
 * spots list each time the form asks. Every key goes through Keys().Press and then Update, and
 * each target appends its name to log when used. Scripted runs feed key sequences along that path.
 * Other tests add Actions that see keys before the focus, hold mouse buttons, remove targets or
 * read the back buffer, and one goes through TApplication and a queued backend instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/FocusRing.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/QueueBackend.h"

using namespace tk;

namespace {

// The two colours differ, so pixel counts can tell the form's background from the image's fill.
constexpr TColor kBackground = 0x336699;
constexpr TColor kPicture = 0x88CC44;

// Five targets in two rows (a, b above c, d, e), all in group 0 but e; each logs when it is
// used. b is an image, so the ring lands next to a
// picture it must not enter.
class Window {
public:
    // Builds a 200 by 120 form whose image covers spot b's exact bounds, filled with kPicture, and
    // repaints once so tests have a plain frame to compare against.
    Window() {
        form.SetClientSize(200, 120);
        form.Color = kBackground;
        image = new TImage(&form);
        image->SetBounds(110, 20, 40, 20);
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetSize(40, 20);
        bitmap->Canvas().Brush.Color = kPicture;
        bitmap->Canvas().FillRect({0, 0, 40, 20});
        image->Picture().Adopt(std::move(bitmap));
        // FocusOrder is rebuilt from spots on every call, and only present spots are listed. A
        // test that changes present, first or the list itself therefore sees the change on the
        // form's next pass.
        form.FocusOrder = [this] {
            std::vector<FocusTarget> list;
            for (const Spot& s : spots)
                if (s.present) {
                    // The used callback appends the spot's name to log, which is how runs check
                    // what Enter or Space triggered.
                    list.push_back({s.id, s.bounds, s.group, [this, &s] { log += s.name; }});
                    list.back().arrowFirst = s.first;
                }
            return list;
        };
        form.Repaint();
    }

    // Each press is followed by Update, the same step tests call after changing spots, so Focused
    // and BackBuffer show the key's result before the next call.
    void Key(TKey key, TShiftState shift = 0, bool repeat = false) {
        form.Keys().Press(key, shift, repeat);
        form.Update();
    }
    // Maps the dispatcher's focused id back to a spot name. "-" means no spot has that id, as
    // before any key has placed the focus.
    std::string Focused() const {
        for (const Spot& s : spots)
            if (s.id == const_cast<TForm&>(form).Keys().Focused()) return s.name;
        return "-";
    }

    struct Spot {
        std::uintptr_t id;
        const char* name;
        TRect bounds;
        int group;
        bool present = true;
        bool first = false;
    };
    TForm form;
    TImage* image;
    // a and b share the upper row and c and d the lower one, all in group 0. e sits right of d in
    // group 1, so arrows from d never reach it while Tab still does.
    std::vector<Spot> spots{{11, "a", {20, 20, 60, 40}, 0},
                            {12, "b", {110, 20, 150, 40}, 0},
                            {13, "c", {20, 70, 60, 90}, 0},
                            {14, "d", {110, 70, 150, 90}, 0},
                            {15, "e", {170, 70, 190, 90}, 1}};
    std::string log;
};

// One scripted run: the keys pressed in order, the spot expected to hold the focus afterwards, and
// the names of every target used, joined in order.
struct Script {
    const char* name;
    std::vector<std::pair<TKey, TShiftState>> keys;
    std::string focused;
    std::string used;
};

// Lets gtest print a parameter by its name in test names and failure messages.
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

class KeyScript : public ::testing::TestWithParam<Script> {};

TEST_P(KeyScript, MovesTheFocusAndUsesTargets) {
    Window w;
    for (const auto& [key, shift] : GetParam().keys) w.Key(key, shift);
    EXPECT_EQ(w.Focused(), GetParam().focused);
    EXPECT_EQ(w.log, GetParam().used);
}

// Traced on the spots: six Tabs visit a, b, c, d, e and wrap back to a, and Shift+Tab with nothing
// focused starts at e. A first Enter only puts the focus on a, while after two Tabs Enter and
// Space each use b, giving "bb". From a, Down then Right, Right stops at d because e is in another
// group. Tab with Ctrl or Alt leaves nothing focused.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyScript,
    ::testing::Values(
        Script{"NothingFocusedAtFirst", {}, "-", ""},
        Script{"TabGoesInReadingOrderAndWraps", {{kTab, 0}, {kTab, 0}, {kTab, 0}, {kTab, 0}, {kTab, 0}, {kTab, 0}},
               "a", ""},
        Script{"ShiftTabStartsFromTheLast", {{kTab, ssShift}}, "e", ""},
        Script{"ShiftTabGoesBack", {{kTab, 0}, {kTab, 0}, {kTab, ssShift}}, "a", ""},
        Script{"EnterFirstShowsTheRingOnly", {{kEnter, 0}}, "a", ""},
        Script{"EnterUsesTheFocused", {{kTab, 0}, {kTab, 0}, {kEnter, 0}, {kSpace, 0}}, "b", "bb"},
        Script{"ArrowRightReachesTheNeighbour", {{kTab, 0}, {kRight, 0}}, "b", ""},
        Script{"ArrowDownPrefersStraightBelow", {{kTab, 0}, {kTab, 0}, {kDown, 0}}, "d", ""},
        Script{"ArrowDownFromA", {{kTab, 0}, {kDown, 0}}, "c", ""},
        Script{"ArrowsStayInTheGroup", {{kTab, 0}, {kDown, 0}, {kRight, 0}, {kRight, 0}}, "d", ""},
        Script{"ArrowWithNothingThatWayStays", {{kTab, 0}, {kLeft, 0}, {kUp, 0}}, "a", ""},
        Script{"CtrlOrAltKeysAreNotNavigation", {{kTab, ssCtrl}, {kTab, ssAlt}}, "-", ""}));

// An action that logs its key and takes it only when told to.
Action Logging(std::vector<std::string>& seen, const char* name, TKey key, bool ctrl, const bool& takes) {
    // seen and takes are captured by reference, so the caller's vector collects every run and a
    // flag changed after setup changes what later presses return. The returned value tells the
    // dispatcher whether the action took the key.
    return {name, key, ctrl, nullptr, [&seen, name, &takes] {
                seen.push_back(name);
                return takes;
            }};
}

TEST(KeyDispatcher, ActionsTakeTheirKeysBeforeTheFocus) {
    Window w;
    std::vector<std::string> seen;
    // help and quit also return enterTakes, so all three take their keys until it is cleared,
    // while esc never takes its key.
    bool enterTakes = true, escapeTakes = false;
    w.form.Actions = {Logging(seen, "enter", kEnter, false, enterTakes), Logging(seen, "help", kF1, false, enterTakes),
                      Logging(seen, "quit", kQ, true, enterTakes), Logging(seen, "esc", kEscape, false, escapeTakes)};
    w.Key(kTab);
    w.Key(kEnter);
    EXPECT_EQ(w.log, "") << "Enter was taken by its action";
    // Shift+F1 still runs help, as seen shows, but Ctrl+F1 and Alt+F1 do not. Likewise only
    // Ctrl+Shift+Q reaches quit, not plain Q or Ctrl+Alt+Q.
    w.Key(kF1, ssShift);
    w.Key(kF1, ssCtrl);  // Ctrl+F1 is not F1
    w.Key(kF1, ssAlt);
    w.Key(kQ);           // q alone is not Ctrl+Q
    w.Key(kQ, ssCtrl | ssShift);
    w.Key(kQ, ssCtrl | ssAlt);
    // esc runs and declines Escape, which then neither moves the focus nor uses a target, so log
    // stays empty.
    w.Key(kEscape);
    // With the flag cleared the enter action runs but declines, so Enter falls through to the
    // focused a, log gets "a" and seen gets a second "enter".
    enterTakes = false;
    w.Key(kEnter);
    EXPECT_EQ(w.log, "a") << "an action with nothing to do leaves the key to the focus";
    EXPECT_EQ(w.Focused(), "a");
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "help", "quit", "esc", "enter"}));
}

TEST(KeyDispatcher, UsesTheNavigationKeysAndTheActionsKeysOnly) {
    Window w;
    std::vector<std::string> seen;
    const bool takes = true;
    w.form.Actions = {Logging(seen, "help", kF1, false, takes), Logging(seen, "quit", kQ, true, takes),
                      Logging(seen, "none", kNone, false, takes)};
    // Uses answers from the bindings alone. Navigation keys count only without Ctrl or Alt, and
    // Enter and Space count too. Action keys count only when their Ctrl flag matches, and Shift is
    // ignored for F1. The action bound to kNone does not make kNone used.
    const struct {
        TKey key;
        TShiftState shift;
        bool used;
    } cases[] = {{kTab, 0, true},          {kTab, ssShift, true},   {kTab, ssCtrl, false}, {kLeft, 0, true},
                 {kDown, ssAlt, false},    {kEnter, 0, true},       {kSpace, 0, true},     {kF1, 0, true},
                 {kF1, ssShift, true},     {kF1, ssCtrl, false},    {kQ, 0, false},        {kQ, ssCtrl, true},
                 {kQ, ssCtrl | ssAlt, false}, {kEscape, 0, false},  {kF11, 0, false},      {kOther, 0, false},
                 {kNone, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(w.form.Keys().Uses(c.key, c.shift), c.used) << "key " << int(c.key) << " shift " << c.shift;
    EXPECT_TRUE(seen.empty()) << "asking runs nothing";
}

TEST(KeyDispatcher, HeldKeysRepeatOnlyMoves) {
    Window w;
    std::vector<std::string> seen;
    const bool takes = true;
    w.form.Actions = {Logging(seen, "help", kF1, false, takes)};
    // The first Tab is fresh and focuses a. The held Tab still moves on to b, but the held Enter
    // uses nothing and the held F1 does not run help.
    w.Key(kTab);
    w.Key(kTab, 0, true);
    w.Key(kEnter, 0, true);
    w.Key(kF1, 0, true);
    EXPECT_EQ(w.Focused(), "b");
    EXPECT_EQ(w.log, "");
    EXPECT_TRUE(seen.empty());
}

TEST(KeyDispatcher, ArrowsReachTargetsMarkedFirstBeforeTheOthers) {
    Window w;
    w.spots[3].first = true;  // d, below b
    w.Key(kTab);
    w.Key(kRight);
    EXPECT_EQ(w.Focused(), "d") << "d lies to the right of a too, and comes first";
    w.Key(kLeft);
    // From d, Left and then Up move among unmarked targets by nearness alone: c, then a straight
    // above it.
    EXPECT_EQ(w.Focused(), "c") << "no first target that way: the nearest other one";
    w.Key(kUp);
    EXPECT_EQ(w.Focused(), "a");
}

TEST(KeyDispatcher, WhileAMouseButtonIsHeldTheFocusKeysDoNothing) {
    Window w;
    std::vector<std::string> seen;
    // The actions decline every key, so each key is still left to the focus and every press shows
    // up in seen.
    const bool takes = false;
    w.form.Actions = {Logging(seen, "tab", kTab, false, takes), Logging(seen, "right", kRight, false, takes),
                      Logging(seen, "down", kDown, false, takes), Logging(seen, "enter", kEnter, false, takes),
                      Logging(seen, "space", kSpace, false, takes)};
    w.Key(kTab);
    // Both buttons are tried. While one is held, Tab, arrows, Enter and Space leave the focus on a
    // and use nothing.
    for (TMouseButton b : {mbLeft, mbRight}) {
        w.form.Mouse().Press(b, 190, 110);
        for (TKey k : {kTab, kRight, kDown, kEnter, kSpace}) w.Key(k);
        w.form.Mouse().Release(b, 190, 110);
        EXPECT_EQ(w.Focused(), "a");
        EXPECT_EQ(w.log, "");
    }
    // One Tab before the loop plus five keys under each of the two buttons gives 11.
    EXPECT_EQ(seen.size(), 11u) << "the actions still see every key first";
    // The first Enter after the release only shows the ring again, and the second uses a.
    w.Key(kEnter);
    w.Key(kEnter);
    EXPECT_EQ(w.log, "a") << "after the release the keys work again";
}

TEST(KeyDispatcher, FocusThatVanishesGoesToTheFirstTarget) {
    Window w;
    w.Key(kTab);
    w.Key(kTab);
    // b held the focus. Once FocusOrder stops listing it, the next Update puts the focus on a, the
    // first target.
    w.spots[1].present = false;
    w.form.Update();
    EXPECT_EQ(w.Focused(), "a");
    // With no targets at all, Tab and Enter find nothing to focus or use, and the ring has no area
    // left.
    w.spots.clear();
    w.Key(kTab);
    w.Key(kEnter);
    EXPECT_TRUE(w.form.Keys().RingAround().Empty());
}

// Counts pixels in r exactly equal to c, reading row-major at y * width + x, so r must lie inside
// img.
int Count(const PixelImage& img, const TRect& r, TColor c) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += img.pixels[std::size_t(y) * img.width + x] == c;
    return n;
}

TEST(FocusRing, DrawnOutsideTheTargetIntoTheFrameOnly) {
    Window w;
    const PixelImage before = w.form.BackBuffer();
    const PixelImage pictureBefore = w.image->Picture().Graphic()->Pixels();
    w.Key(kTab);
    w.Key(kTab);  // b, the image
    const PixelImage& frame = w.form.BackBuffer();
    const TRect b{110, 20, 150, 40};
    const TRect ring = FocusRing::Bounds(b);
    // Any pixel that differs from the frame before the focus moved must lie outside b and inside
    // the ring's bounds.
    int changedInside = 0, changedOutsideRing = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::size_t i = std::size_t(y) * frame.width + x;
            if (frame.pixels[i] == before.pixels[i]) continue;
            if (b.Contains(x, y)) ++changedInside;
            if (!ring.Contains(x, y)) ++changedOutsideRing;
        }
    EXPECT_EQ(changedInside, 0) << "the ring covers its target";
    EXPECT_EQ(changedOutsideRing, 0);
    // The gap next to the target keeps the background; every band is all there.
    const TRect gap{b.Left - FocusRing::kGap, b.Top - FocusRing::kGap, b.Right + FocusRing::kGap,
                    b.Bottom + FocusRing::kGap};
    // The gap is the frame kGap pixels wide around b. All of it must still be background, which is
    // the gap's area minus b's area, since b itself holds kPicture.
    EXPECT_EQ(Count(frame, gap, kBackground), gap.Width() * gap.Height() - b.Width() * b.Height());
    // Bands are checked outward from the gap. Each band is the frame between reach and reach plus
    // its width, and a count difference equal to that frame's area proves every pixel there has
    // the band's colour.
    int reach = FocusRing::kGap;
    for (const FocusRing::Band& band : FocusRing::kBands) {
        const TRect inner{b.Left - reach, b.Top - reach, b.Right + reach, b.Bottom + reach};
        reach += band.width;
        const TRect outer{b.Left - reach, b.Top - reach, b.Right + reach, b.Bottom + reach};
        EXPECT_EQ(Count(frame, outer, band.colour) - Count(frame, inner, band.colour),
                  outer.Width() * outer.Height() - inner.Width() * inner.Height());
    }
    EXPECT_EQ(w.image->Picture().Graphic()->Pixels().pixels, pictureBefore.pixels) << "the ring went into the picture";
}

TEST(FocusRing, FollowsTheFocusAndGoesWithAMousePress) {
    Window w;
    const PixelImage plain = w.form.BackBuffer();
    w.Key(kTab);
    const PixelImage onA = w.form.BackBuffer();
    EXPECT_NE(onA.pixels, plain.pixels);
    // Right moves the focus from a to b, and the whole of a's ring bounds must be background
    // again.
    w.Key(kRight);
    const TRect aRing = FocusRing::Bounds({20, 20, 60, 40});
    EXPECT_EQ(Count(w.form.BackBuffer(), aRing, kBackground), aRing.Width() * aRing.Height())
        << "the ring stayed behind on a";
    // A press hides the ring; the next key shows it where the focus was.
    w.form.Mouse().Press(mbLeft, 5, 5);
    w.form.Mouse().Release(mbLeft, 5, 5);
    w.form.Update();
    // After the press and release the frame equals the plain one: the ring is gone while the focus
    // stays on b.
    EXPECT_EQ(w.form.BackBuffer().pixels, plain.pixels);
    w.Key(kEnter);
    EXPECT_EQ(w.log, "") << "the first key after the mouse only shows the ring";
    EXPECT_EQ(w.Focused(), "b");
    w.Key(kEnter);
    EXPECT_EQ(w.log, "b");
}

TEST(FocusRing, InsideFitsTheRingWithinTheArea) {
    const TRect area{0, 0, 640, 482};
    // Inside must give a rectangle whose ring bounds are exactly the area passed in.
    EXPECT_EQ(FocusRing::Bounds(FocusRing::Inside(area)), area);
}

TEST(KeyDispatcher, KeysArriveThroughTheApplication) {
    auto* backend = new QueueBackend;
    // The application owns the backend through the unique_ptr, and the raw pointer is kept only to
    // queue keys and read frames.
    TApplication app{std::unique_ptr<Backend>(backend)};
    TForm* form = nullptr;
    app.CreateForm(form);
    form->SetClientSize(100, 100);
    std::string used;
    form->FocusOrder = [&] { return std::vector<FocusTarget>{{1, {10, 10, 30, 30}, 0, [&] { used += "x"; }}}; };
    app.ShowMainForm();
    // The count of frames presented so far is noted, so the ring drawn after Tab must add at least
    // one presentation.
    const int presented = backend->Presented();
    backend->Key(kTab);
    backend->Key(kSpace);
    // The queued keys reach the form only here: Tab focuses the lone target and Space uses it.
    app.ProcessMessages();
    EXPECT_EQ(used, "x");
    EXPECT_GT(backend->Presented(), presented) << "the ring was not presented";
    // The client is 100 wide, so the index is row 10 - kGap - 1, column 20. That is the row just
    // outside the gap above the target, in the ring's innermost band, which must be black.
    EXPECT_EQ(backend->LastFrame().pixels[std::size_t(10 - FocusRing::kGap - 1) * 100 + 20], clBlack);
}

}  // namespace
