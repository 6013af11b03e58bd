// The lesson as a screen reader meets it: the backend is told the named targets and what each
// event made happen, only where it serves a reader, and a focus from the reader's elements
// moves the keyboard's ring.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "tests/support/AppHarness.h"
#include "toolkit/Form.h"

using namespace tk;

namespace {

struct ReaderHarness : AppHarness {
    ReaderHarness() { backend().servesReaders = true; }
    // The announcements of one step: the events queued, then handled.
    std::vector<std::string> Heard(const std::function<void()>& step) {
        const std::size_t before = backend().announced.size();
        step();
        Frame();
        return {backend().announced.begin() + long(before), backend().announced.end()};
    }
    const QueueBackend::Description& Described() { return backend().described.back(); }
    // The id of the target the reader calls name, or 0.
    std::uintptr_t Named(const std::string& name) {
        for (const FocusTarget& t : Described().targets)
            if (t.name == name) return t.id;
        return 0;
    }
};

using Heard = std::vector<std::string>;

TEST(Reader, AKeyboardLessonIsToldAndEveryTargetNamed) {
    ReaderHarness h;
    QueueBackend& b = h.backend();
    EXPECT_EQ(h.Heard([&] { b.Key(kTab); }), Heard{});
    EXPECT_EQ(h.Described().focused, h.Named("命题与充分必要条件，开始上课")) << "the ring shows on the title";
    EXPECT_EQ(h.Heard([&] { b.Key(kEnter); }), Heard{"请先单击\"元素库\"显示命题元素。"});
    EXPECT_EQ(h.Described().focused, h.Named("元素库"));
    EXPECT_EQ(h.Heard([&] { b.Key(kSpace); }),
              Heard{"显示命题元素：x=y，x=0，y=0，x>3，xy=0，x>-1，x=0或y=0，x²=y²。"});
    // The first condition comes first in the order; the ring goes there by the reader's element.
    const std::uintptr_t x0 = h.Named("条件 x=0");
    ASSERT_NE(x0, 0u);
    h.Heard([&] { b.Focus(x0); });
    EXPECT_EQ(Form1->Keys().RingTarget(), x0);
    EXPECT_EQ(h.Described().focused, x0);
    EXPECT_EQ(h.Heard([&] { b.Key(kEnter); }), Heard{"拿起 x=0。"});
    // Held, the cells join the order, named with what they hold.
    const std::uintptr_t p = h.Named("P格，空");
    ASSERT_NE(p, 0u) << "the cells are reachable while x=0 is held";
    h.Heard([&] { b.Focus(p); });
    EXPECT_EQ(h.Heard([&] { b.Key(kSpace); }), Heard{"x=0 放入P格。"});
    EXPECT_NE(h.Named("条件 x=0，在P格"), 0u);
    for (const QueueBackend::Description& d : b.described) {
        for (const FocusTarget& t : d.targets) EXPECT_FALSE(t.name.empty()) << "a target without a name";
    }
}

TEST(Reader, TheTipStripIsSaidWhenItsWordsChange) {
    ReaderHarness h;
    h.Start();
    h.Frame();
    EXPECT_EQ(h.Heard([&] { h.Move(kPaletteButtonBounds); }), Heard{"显示命题元素。"});
    EXPECT_EQ(h.Heard([&] { h.Move(kPaletteButtonBounds.CentreX() + 3, kPaletteButtonBounds.CentreY()); }), Heard{})
        << "the strip shows the same words";
    EXPECT_EQ(h.Heard([&] { h.Move(kClearButtonBounds); }), Heard{"清除选择。"});
}

TEST(Reader, AFocusFromOutsideGoesOnlyToATargetThereNow) {
    ReaderHarness h;
    h.Start();
    h.Frame();
    const std::uintptr_t palette = h.Named("元素库");
    h.Heard([&] { h.backend().Focus(palette); });
    EXPECT_EQ(Form1->Keys().RingTarget(), palette);
    // A condition's entry is no target before the palette shows.
    const std::uintptr_t x0 = reinterpret_cast<std::uintptr_t>(&BoardItems[ConditionX0]);
    h.Heard([&] { h.backend().Focus(x0); });
    EXPECT_EQ(Form1->Keys().RingTarget(), palette);
    // Nothing changed: the description is not sent again.
    const std::size_t sent = h.backend().described.size();
    h.Heard([&] { h.Move(300, 300); });
    EXPECT_EQ(h.backend().described.size(), sent);
}

// A round that changes nothing a reader hears of is told nothing, and costs no words: the
// reader must still find, after every step of any kind, the lesson exactly as it is.
TEST(Reader, WhatTheReaderWasLastToldIsTheLessonAsItIs) {
    ReaderHarness h;
    QueueBackend& b = h.backend();
    int asked = 0;
    const TFocusOrder fresh = Form1->FocusOrder;
    Form1->FocusOrder = [&] {
        ++asked;
        return fresh();
    };
    const auto centre = [](int item) {
        const BoardItem& r = BoardItems[std::size_t(item)];
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 + kBoardBounds.Top};
    };
    const TPoint x0 = centre(ConditionX0), p = centre(SlotP), q = centre(SlotQ);
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"start", [&] { h.Start(); }},
        {"tip", [&] { h.Move(kPaletteButtonBounds); }},
        {"palette", [&] { h.Click(kPaletteButtonBounds); }},
        {"press on x=0", [&] { h.Down(x0.X, x0.Y); }},
        {"drag", [&] { h.Move(x0.X + 40, x0.Y + 60); }},
        {"drop in P", [&] { h.Up(p.X, p.Y); }},
        {"click to hold x=0 again", [&] { h.Click(x0.X, x0.Y); }},
        {"Esc puts it back", [&] { b.Key(kEscape); }},
        {"Tab", [&] { b.Key(kTab); }},
        {"Tab again", [&] { b.Key(kTab); }},
        {"Enter", [&] { b.Key(kEnter); }},
        {"drag into Q", [&] { h.Drag(x0.X, x0.Y, q.X, q.Y); }},
        {"clear", [&] { h.Click(kClearButtonBounds); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        h.Frame();
        const std::vector<FocusTarget> now = fresh();
        const QueueBackend::Description& told = h.Described();
        ASSERT_EQ(told.targets.size(), now.size()) << name;
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(told.targets[i].id, now[i].id) << name;
            EXPECT_EQ(told.targets[i].name, now[i].name) << name;
            EXPECT_EQ(told.targets[i].bounds, now[i].bounds) << name;
        }
        EXPECT_EQ(told.focused, Form1->Keys().RingTarget()) << name;
    }
    // Held by a click, x=0 follows the pointer: nothing a reader hears of changes.
    h.Click(x0.X, x0.Y);
    h.Frame();
    const std::size_t heard = b.announced.size(), sent = b.described.size();
    asked = 0;
    for (int i = 0; i < 10; ++i) {
        h.Move(x0.X + 3 * i, x0.Y + 2 * i);
        h.Frame();
    }
    EXPECT_EQ(asked, 0) << "the targets were built again for moves that changed nothing";
    EXPECT_EQ(b.announced.size(), heard);
    EXPECT_EQ(b.described.size(), sent);
}

TEST(Reader, AWindowWithoutAReaderIsToldNothing) {
    AppHarness h;
    h.backend().Key(kTab);
    h.backend().Key(kEnter);
    h.Frame();
    h.Move(kPaletteButtonBounds);
    h.Frame();
    EXPECT_TRUE(Form1->Started());
    EXPECT_TRUE(h.backend().described.empty());
    EXPECT_TRUE(h.backend().announced.empty());
}

}  // namespace
