// The board's explanation area: how a text is laid into its two lines, measured by the lesson's
// own text engine, and where it is drawn: inside the area, clear of everything else the board
// shows, in the tone asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardDrawing.h"
#include "board/BoardFaces.h"
#include "board/Exercise.h"
#include "board/ExplanationLines.h"
#include "tests/board/BoardOnForm.h"
#include "tests/support/PixelProbe.h"
#include "toolkit/Image.h"

using namespace tk;

namespace {

std::string Repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class ExplanationArea : public ::testing::Test, protected BoardOnForm {
protected:
    void SetUp() override {
        ReloadBoard(board, BoardFile());
        SelectExplanationFont(board, ExplanationTone::Calm);
    }
    std::array<std::string, 2> Fit(const std::string& text) { return FitExplanation(board.Canvas(), text, kExplanationWidth); }
    int Width(const std::string& text) { return ExplanationWidth(board.Canvas(), text); }
    // How many characters of 一 fit in one line.
    int OneLine() {
        int n = 0;
        while (Width(Repeated("一", n + 1)) <= kExplanationWidth) ++n;
        return n;
    }
};

TEST_F(ExplanationArea, AShortTextTakesOneLine) {
    for (const std::string text : {"讲解模式：答错时会说明原因", "x=1, y=-1: x²=y² 成立，x=y 不成立"}) {
        const auto lines = Fit(text);
        EXPECT_EQ(lines[0], text);
        EXPECT_EQ(lines[1], "");
    }
    EXPECT_EQ(Fit("  两边同时平方  ")[0], "两边同时平方") << "spaces around the text are dropped";
}

// A text of 一 with one closing mark at each place around the end of the first line: every line
// fits, nothing is lost, no line starts with the mark, and a mark in the line's second half ends it.
TEST_F(ExplanationArea, TheFirstLineEndsAtAPhraseAndNoLineStartsWithAClosingMark) {
    const int n = OneLine();
    ASSERT_GT(n, 10);
    for (int at = 1; at <= n + 2; ++at) {
        const std::string text = Repeated("一", at) + "，" + Repeated("二", n + 4 - at);
        const auto lines = Fit(text);
        SCOPED_TRACE("mark after " + std::to_string(at) + ": " + lines[0] + " / " + lines[1]);
        EXPECT_LE(Width(lines[0]), kExplanationWidth);
        EXPECT_LE(Width(lines[1]), kExplanationWidth);
        EXPECT_EQ(lines[0] + lines[1], text);
        EXPECT_FALSE(lines[1].starts_with("，"));
        const bool markEnds = lines[0].ends_with("，");
        EXPECT_EQ(markEnds, at < n && at + 1 > n / 2) << "the mark ends the first line only in its second half";
        // Else the line is as long as fits, but for the character the mark takes along.
        if (!markEnds) {
            const int kept = at == n ? n - 1 : n;
            EXPECT_EQ(lines[0], Repeated("一", std::min(at, kept)) + (at < kept ? "，" + Repeated("二", kept - at - 1) : ""));
        }
    }
    // Without a mark the first line is as long as fits.
    const auto plain = Fit(Repeated("一", n + 3));
    EXPECT_EQ(plain[0], Repeated("一", n));
    EXPECT_EQ(plain[1], Repeated("一", 3));
    // Without a mark a space ends the line, and is dropped at the break; a mark comes first.
    const auto spaced = Fit(Repeated("一", n - 3) + " " + Repeated("二", 6));
    EXPECT_EQ(spaced[0], Repeated("一", n - 3));
    EXPECT_EQ(spaced[1], Repeated("二", 6));
    const auto both = Fit(Repeated("一", n - 8) + "，" + Repeated("二", 3) + " " + Repeated("三", 10));
    EXPECT_EQ(both[0], Repeated("一", n - 8) + "，");
    EXPECT_EQ(both[1], Repeated("二", 3) + " " + Repeated("三", 10));
}

TEST_F(ExplanationArea, WhatTheSecondLineCannotHoldIsCutWithAnEllipsis) {
    const int n = OneLine();
    const std::string text = Repeated("一", n) + Repeated("二", n) + "三四五";
    const auto lines = Fit(text);
    EXPECT_EQ(lines[0], Repeated("一", n));
    ASSERT_TRUE(lines[1].ends_with("…"));
    const std::string kept = lines[1].substr(0, lines[1].size() - std::string("…").size());
    EXPECT_EQ(kept, Repeated("二", n - 1)) << "as much as fits with the ellipsis";
    EXPECT_LE(Width(lines[1]), kExplanationWidth);
    EXPECT_GT(Width(kept + "二…"), kExplanationWidth);
}

// The ink of every pixel the board shows beyond its bare picture.
std::vector<bool> InkOver(const PixelImage& bare, const PixelImage& shown) {
    std::vector<bool> ink(shown.pixels.size());
    for (std::size_t i = 0; i < ink.size(); ++i) ink[i] = shown.pixels[i] != bare.pixels[i];
    return ink;
}

TEST_F(ExplanationArea, ItIsDrawnInsideTheAreaInItsToneAndLeavesTheFontAsItWas) {
    const PixelImage bare = board.Picture().Graphic()->Pixels();
    const int n = OneLine();
    const BoardArea& a = kExplanationArea;
    for (const ExplanationTone tone : {ExplanationTone::Calm, ExplanationTone::Mistake}) {
        for (const std::string& text : {std::string("讲解模式：答错时会说明原因"), Repeated("一", 3 * n),
                                        std::string("p⇒q 是真命题，q⇒p 是假命题，所以 p 是 q 的充分非必要条件。"
                                                    "x=1，y=-1：x²=y² 成立，x=y 不成立")}) {
            ReloadBoard(board, BoardFile());
            ExerciseState s;
            s.Explanation = text;
            s.Tone = tone;
            TCanvas& c = board.Canvas();
            c.Font.Name = "times new roman";
            c.Font.Size = 14;
            c.Brush.Style = bsSolid;
            const TFont font = c.Font;
            DrawExplanation(board, s);
            EXPECT_EQ(c.Font, font);
            EXPECT_EQ(c.Brush.Style, bsSolid);
            const PixelImage& shown = board.Picture().Graphic()->Pixels();
            probe::SavePng(shown, "explanation-" + std::to_string(int(tone)) + "-" + std::to_string(text.size()));
            const std::vector<bool> ink = InkOver(bare, shown);
            int inside = 0, outside = 0, edge = 0, firstLine = 0, secondLine = 0;
            for (int y = 0; y < shown.height; ++y)
                for (int x = 0; x < shown.width; ++x) {
                    if (!ink[std::size_t(y) * std::size_t(shown.width) + std::size_t(x)]) continue;
                    const bool in = x >= a.Left && x <= a.Right && y >= a.Top && y <= a.Bottom;
                    ++(in ? inside : outside);
                    edge += x == a.Right || y == a.Bottom || y == a.Top;
                    ++(y < kExplanationSecondLineTop ? firstLine : secondLine);
                }
            SCOPED_TRACE(text.size());
            EXPECT_EQ(outside, 0);
            EXPECT_EQ(edge, 0) << "no glyph is cut by the area's edges";
            EXPECT_GT(firstLine, 100);
            EXPECT_EQ(secondLine > 100, text.size() > 60) << "the long text takes the second line";
            const TRect area{a.Left, a.Top, a.Right + 1, a.Bottom + 1};
            const int red = probe::Count(shown, area, probe::IsRed);
            const int calm = probe::Count(shown, area, [](TColor c) { return c == kExplanationCalm; });
            if (tone == ExplanationTone::Mistake) {
                EXPECT_GT(red, 50);
                EXPECT_EQ(calm, 0);
            } else {
                EXPECT_EQ(red, 0);
                EXPECT_GT(calm, 50);
            }
        }
    }
}

// Everything else the board shows: the palette, every answer, and each element as picked up
// by key, at the hand place. None comes within two pixels of the ink of two full lines.
TEST_F(ExplanationArea, TheAreaKeepsClearOfEverythingElseOnTheBoard) {
    const PixelImage bare = board.Picture().Graphic()->Pixels();
    ExerciseState answered;
    answered.Stage = StageRelation;
    answered.Slot(SlotP) = {true, ConditionX0OrY0};
    answered.Slot(SlotQ) = {true, ConditionSquares};
    answered.Slot(SlotForward) = {true, VerdictFalse};
    answered.Slot(SlotConverse) = {true, VerdictTrue};
    answered.Slot(SlotRelation) = {true, RelationNeither};
    answered.PSideShown = answered.QSideShown = true;
    std::vector<bool> others(bare.pixels.size());
    const auto add = [&] {
        const std::vector<bool> ink = InkOver(bare, board.Picture().Graphic()->Pixels());
        for (std::size_t i = 0; i < ink.size(); ++i) others[i] = others[i] || ink[i];
    };
    for (int e = 1; e <= LastElement; ++e) {
        ExerciseState s = answered;
        s.Stage = IsCondition(e) ? StagePQ : IsVerdictWord(e) ? StageVerdicts : StageRelation;
        Exercise exercise(board, BoardFile(), s);
        exercise.Choose(e);
        ASSERT_TRUE(exercise.State().Held) << e;
        add();
    }
    ReloadBoard(board, BoardFile());
    ExerciseState s;
    s.Explanation = Repeated("一", 3 * OneLine());
    DrawExplanation(board, s);
    const std::vector<bool> line = InkOver(bare, board.Picture().Graphic()->Pixels());
    int near = 0, inked = 0;
    for (int y = 0; y < bare.height; ++y)
        for (int x = 0; x < bare.width; ++x) {
            if (!line[std::size_t(y) * std::size_t(bare.width) + std::size_t(x)]) continue;
            ++inked;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int px = x + dx, py = y + dy;
                    if (px >= 0 && py >= 0 && px < bare.width && py < bare.height)
                        near += others[std::size_t(py) * std::size_t(bare.width) + std::size_t(px)];
                }
        }
    EXPECT_GT(inked, 500);
    EXPECT_EQ(near, 0);
    // The area lies in the work area, above the cells and left of the panel.
    EXPECT_GE(kExplanationArea.Left, kWorkArea.Left);
    EXPECT_GE(kExplanationArea.Top, kWorkArea.Top);
    EXPECT_LE(kExplanationArea.Right, kWorkArea.Right);
    EXPECT_LE(kExplanationArea.Bottom, kWorkArea.Bottom);
}

}  // namespace
