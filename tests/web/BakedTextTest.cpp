#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "board/Conditions.h"
#include "tests/support/AppHarness.h"
#include "tests/support/EveryRemark.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/text/BakedText.h"

extern const std::uint8_t kBakedText[];
extern const std::size_t kBakedTextSize;

namespace {

using tk::text::BakedTextEngine;

// One scripted session: every button hovered and pressed but help and quit, and a long run of
// random presses, moves, releases and keys all over the window, on a fixed seed.
struct Step {
    enum Kind { Move, Down, Up, Key } kind;
    int x = 0, y = 0;
    tk::TMouseButton button = tk::mbLeft;
    tk::TKey key = tk::kNone;
    tk::TShiftState shift = 0;
};

constexpr tk::TKey kKeys[] = {tk::kTab, tk::kTab, tk::kEnter, tk::kSpace, tk::kEscape, tk::kLeft,
                               tk::kRight, tk::kUp, tk::kDown, tk::kOther};
// The same with F2, which switches the mode 讲解, as often as Tab, and the mode's F3 (出题) and F4
// (the record view).
constexpr tk::TKey kKeysWithF2[] = {tk::kTab, tk::kTab, tk::kEnter, tk::kSpace, tk::kEscape, tk::kLeft, tk::kRight,
                                    tk::kUp, tk::kDown, tk::kOther, tk::kF2, tk::kF2, tk::kF3, tk::kF3, tk::kF4};

std::vector<Step> Session(unsigned seed, int count, std::span<const tk::TKey> keys = kKeys) {
    std::mt19937 random(seed);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    std::vector<Step> steps{{Step::Down, 320, 240}, {Step::Up, 320, 240}};
    for (const ControlBounds& b : {kPaletteButtonBounds, kClearButtonBounds, kPaletteButtonBounds}) {
        steps.push_back({Step::Move, b.CentreX(), b.CentreY()});
        steps.push_back({Step::Down, b.CentreX(), b.CentreY()});
        steps.push_back({Step::Up, b.CentreX(), b.CentreY()});
    }
    for (int i = 0; i < count; ++i) {
        const int x = pick(kFormWidth), y = kBoardBounds.Top + pick(kBoardBounds.Height + 40);
        switch (pick(8)) {
            case 0: steps.push_back({Step::Down, x, y, pick(6) ? tk::mbLeft : tk::mbRight}); break;
            case 1: steps.push_back({Step::Up, x, y}); break;
            case 2:
                steps.push_back({Step::Key, 0, 0, tk::mbLeft, keys[std::size_t(pick(int(keys.size())))],
                                 pick(4) ? 0u : tk::ssShift});
                break;
            default: steps.push_back({Step::Move, x, y}); break;
        }
    }
    return steps;
}

std::size_t HashOf(const tk::PixelImage& frame) {
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(frame.pixels.data()), frame.pixels.size() * sizeof frame.pixels[0]});
}

// A fingerprint of each frame of the session, with the text engine given (or the desktop renderer).
std::vector<std::size_t> Frames(const std::vector<Step>& steps, tk::text::TextEngine* engine) {
    tk::text::UseEngine(engine);
    std::vector<std::size_t> frames;
    {
        AppHarness app;
        for (const Step& s : steps) {
            switch (s.kind) {
                case Step::Move: app.Move(s.x, s.y); break;
                case Step::Down: app.Down(s.x, s.y, s.button); break;
                case Step::Up: app.Up(s.x, s.y, s.button); break;
                case Step::Key:
                    app.backend().Key(s.key, s.shift);
                    app.app().ProcessMessages();
                    break;
            }
            frames.push_back(HashOf(app.Frame()));
        }
        EXPECT_TRUE(app.backend().boxes.empty()) << app.backend().boxes.front().message;
    }
    tk::text::UseEngine(nullptr);
    return frames;
}

TEST(BakedText, EveryFrameOfLongSessionsEqualsTheDesktopRenderers) {
    BakedTextEngine baked(std::span(kBakedText, kBakedTextSize));
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::vector<Step> steps = Session(seed, 3000);
        const auto desktop = Frames(steps, nullptr);
        const auto browser = Frames(steps, &baked);
        ASSERT_EQ(desktop.size(), browser.size());
        for (std::size_t i = 0; i < desktop.size(); ++i)
            ASSERT_EQ(desktop[i], browser[i]) << "seed " << seed << ", step " << i;
    }
}

// The mode 讲解 switched on the title screen, then on and off at random: its caption on both
// screens and its line on the board, over every state the sessions reach, with pairs posed, the
// record kept and its view opened, its buttons pressed by the random presses over it.
TEST(BakedText, EveryFrameInTheExplainingModeEqualsTheDesktopRenderers) {
    BakedTextEngine baked(std::span(kBakedText, kBakedTextSize));
    for (unsigned seed : {4u, 5u}) {
        std::vector<Step> steps{{Step::Key, 0, 0, tk::mbLeft, tk::kF2}};
        const std::vector<Step> session = Session(seed, 3000, kKeysWithF2);
        steps.insert(steps.end(), session.begin(), session.end());
        const auto desktop = Frames(steps, nullptr);
        const auto browser = Frames(steps, &baked);
        ASSERT_EQ(desktop.size(), browser.size());
        for (std::size_t i = 0; i < desktop.size(); ++i)
            ASSERT_EQ(desktop[i], browser[i]) << "seed " << seed << ", step " << i;
    }
}

// Every text the mode 讲解 can say of a drop, for each of the 56 pairs and each refusal, in each
// tone it is said in: drawn into the explanation area by the baked text first, so that none is
// measured from memory, it is refused by name if it was not baked, and it is what the desktop
// renderer draws.
TEST(BakedText, EveryRemarkOfTheExplainingModeIsBaked) {
    BakedTextEngine baked(std::span(kBakedText, kBakedTextSize));
    AppHarness app;
    app.Relaunch(true);
    app.Start();
    app.Click(kPaletteButtonBounds);
    Exercise& exercise = Form1->BoardExercise();
    const auto board = [] { return Form1->Ihuitu->Picture().Graphic()->Pixels().pixels; };
    const auto remarks = EveryRemark();
    ASSERT_GT(remarks.size(), std::size_t(2 * kPairCount));
    for (const auto& [text, tone] : remarks) {
        tk::text::UseEngine(&baked);
        try {
            exercise.Explain(text, tone);
        } catch (const tk::Exception& e) {
            ADD_FAILURE() << e.what();
        }
        tk::text::UseEngine(nullptr);
        const auto browser = board();
        exercise.Explain(text, tone);
        EXPECT_EQ(board(), browser) << text;
    }
}

Step ClickAt(const ControlBounds& b) { return {Step::Down, b.CentreX(), b.CentreY()}; }
Step ReleaseAt(const ControlBounds& b) { return {Step::Up, b.CentreX(), b.CentreY()}; }

// Practice and the record view scripted: a pair posed and judged wrong, the view with its tips, an
// export and the record cleared, then practice again.
TEST(BakedText, PracticeAndTheRecordViewDrawAsTheDesktopDoes) {
    BakedTextEngine baked(std::span(kBakedText, kBakedTextSize));
    const BoardItem& verdict = BoardItems[VerdictTrue];
    const BoardItem& forward = BoardItems[SlotForward];
    std::vector<Step> steps{{Step::Key, 0, 0, tk::mbLeft, tk::kF2}, {Step::Down, 320, 240}, {Step::Up, 320, 240},
                            {Step::Key, 0, 0, tk::mbLeft, tk::kF3}};
    for (const BoardItem* over : {&verdict, &forward}) {
        const int x = over->CentreX(), y = kBoardBounds.Top + over->CentreY();
        steps.push_back({over == &verdict ? Step::Down : Step::Move, x, y});
        if (over == &forward) steps.push_back({Step::Up, x, y});
    }
    steps.push_back({Step::Key, 0, 0, tk::mbLeft, tk::kF4});
    for (const ControlBounds& b : {kExportButtonBounds, kClearRecordButtonBounds, kClearRecordButtonBounds}) {
        steps.push_back({Step::Move, b.CentreX(), b.CentreY()});
        steps.push_back(ClickAt(b));
        steps.push_back(ReleaseAt(b));
    }
    steps.push_back({Step::Key, 0, 0, tk::mbLeft, tk::kEscape});
    steps.push_back({Step::Move, kPracticeButtonBounds.CentreX(), kPracticeButtonBounds.CentreY()});
    steps.push_back(ClickAt(kPracticeButtonBounds));
    steps.push_back(ReleaseAt(kPracticeButtonBounds));
    const auto desktop = Frames(steps, nullptr);
    const auto browser = Frames(steps, &baked);
    ASSERT_EQ(desktop.size(), browser.size());
    for (std::size_t i = 0; i < desktop.size(); ++i) ASSERT_EQ(desktop[i], browser[i]) << "step " << i;
    EXPECT_NE(desktop[steps.size() - 4], desktop[4]) << "the view showed";
}

TEST(BakedText, ARequestThatWasNotBakedIsRefusedByName) {
    BakedTextEngine baked(std::span(kBakedText, kBakedTextSize));
    tk::TFont font;
    font.Size = 14;
    EXPECT_GT(baked.WidthOf(font, "退出"), 0);
    try {
        baked.WidthOf(font, "未烘焙");
        FAIL() << "an unbaked text was served";
    } catch (const tk::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("未烘焙"), std::string::npos);
    }
    font.Size = 13;
    EXPECT_THROW(baked.MetricsOf(font), tk::Exception);
}

}  // namespace
