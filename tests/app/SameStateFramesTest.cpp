// A frame depends on the state of the exercise, not on the way there: after any sequence of
// presses, moves, drops, put-backs, clears and palette presses the window shows the board that
// a fresh board picture shows once the same state is drawn on it.
#include <gtest/gtest.h>

#include <random>
#include <iterator>
#include <string>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardDrawing.h"
#include "board/Exercise.h"
#include "tests/support/AppHarness.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

using namespace tk;

namespace {

constexpr int kTop = kBoardBounds.Top;
// No element or slot here; the release of a press here is a board click.
constexpr int kEmptyX = 350, kEmptyY = 200;

// What the last rebuild of the board drew; a board click may have drawn the sides over it since.
enum class Rebuild { Prompt, Reload, Palette, Answers, Preview };

// The board of the same state drawn once on a fresh board picture, away from the window.
class FreshBoard {
public:
    FreshBoard() {
        form_.SetClientSize(kFormWidth, kFormHeight);
        board_.SetBounds(kBoardBounds.Left, kBoardBounds.Top, kBoardBounds.Width, kBoardBounds.Height);
        board_.SetAutoSize(true);
    }

    const PixelImage& Draw(const std::string& boardFile, const ExerciseState& state, Rebuild rebuild,
                           bool sidesClicked, int x, int y) {
        Exercise exercise(board_, boardFile, state);
        switch (rebuild) {
            case Rebuild::Prompt:
            case Rebuild::Reload: ReloadBoard(board_, boardFile); break;
            case Rebuild::Palette: exercise.ShowPalette(); break;
            case Rebuild::Answers: exercise.Redraw(); break;
            case Rebuild::Preview: exercise.PreviewAt(x, y); break;
        }
        // A rebuild with the answers has the sides already; over the palette alone a board
        // click draws them.
        if (sidesClicked && (rebuild == Rebuild::Palette || rebuild == Rebuild::Reload)) exercise.BoardClick();
        return board_.Picture().Graphic()->Pixels();
    }

private:
    TForm form_;
    TImage board_{&form_};
};

// Drives the window and keeps, beside it, what the board must show.
class Walk {
public:
    Walk() { h_.Start(); }

    // Each step checks the frame it leaves.
    void Palette() {
        h_.Click(kPaletteButtonBounds);
        Rebuilt(Rebuild::Palette);
        Check("palette button");
    }
    void Clear() {
        const bool paletteNever = State().Stage == StageNoPalette;
        h_.Click(kClearButtonBounds);
        Rebuilt(paletteNever ? Rebuild::Reload : Rebuild::Palette);
        Check("clear button");
    }
    void Press(int x, int y) {
        h_.Down(x, y + kTop);
        Check("press at " + At(x, y));
    }
    // Board coordinates; the pointer may be off the board.
    void Move(int x, int y) {
        h_.Move(x, y + kTop);
        if (State().Dragging && Carried()) {
            Rebuilt(Rebuild::Preview);
            previewX_ = x;
            previewY_ = y;
        }
        Check("move to " + At(x, y));
    }
    void Release(int x, int y) {
        const bool redraws = State().Dragging && Carried();
        // The window's click comes first, for a release inside the board.
        if (x > 0 && x < kBoardWidth && y > 0 && y < kBoardHeight && State().Slot(SlotP).Filled &&
            State().Slot(SlotQ).Filled)
            sidesClicked_ = true;
        h_.Up(x, y + kTop);
        if (redraws) Rebuilt(Rebuild::Answers);
        Check("release at " + At(x, y));
    }
    // A left drag of element from the middle of its rectangle to (x, y), over a few moves.
    void Drag(int element, int x, int y, int moves) {
        const BoardItem& from = BoardItems[element];
        Press(from.CentreX(), from.CentreY());
        Move(from.CentreX() + 20, from.CentreY() + 20);
        for (int i = 1; i <= moves; ++i)
            Move(from.CentreX() + (x - from.CentreX()) * i / moves, from.CentreY() + (y - from.CentreY()) * i / moves);
        Release(x, y);
    }

    // The board the window shows, against the same state drawn once on a fresh board.
    void Check(const std::string& step) {
        ++checks_;
        if (rebuild_ == Rebuild::Prompt) return;
        const PixelImage& shown = h_.Frame();
        FreshBoard fresh;
        const PixelImage& want =
            fresh.Draw(h_.DataFile("text1.bmp").string(), State(), rebuild_, sidesClicked_, previewX_, previewY_);
        int differ = 0;
        for (int y = 0; y < kBoardHeight; ++y)
            for (int x = 0; x < kBoardWidth; ++x)
                differ += shown.pixels[std::size_t(y + kTop) * std::size_t(shown.width) + std::size_t(x)] !=
                          want.pixels[std::size_t(y) * kBoardWidth + std::size_t(x)];
        EXPECT_EQ(differ, 0) << "pixels differ after " << step << ", step " << checks_;
    }

private:
    static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    bool Carried() const {
        const int e = State().DragItem;
        const int stage = State().Stage;
        return (IsCondition(e) && stage == StagePQ) || (IsVerdictWord(e) && stage == StageVerdicts) ||
               (IsRelationPhrase(e) && stage == StageRelation);
    }
    void Rebuilt(Rebuild r) {
        rebuild_ = r;
        sidesClicked_ = false;
    }

    AppHarness h_;
    int checks_ = 0;
    Rebuild rebuild_ = Rebuild::Prompt;
    bool sidesClicked_ = false;
    int previewX_ = 0, previewY_ = 0;
};

// The case that showed it: each release of a condition that cannot be dragged any more is a
// board click, which draws both sides of the implication lines again over themselves.
TEST(SameStateFrames, ConditionsPutBackLeaveTheLinesAsTheyWere) {
    Walk w;
    w.Palette();
    w.Drag(ConditionXEqualsY, BoardItems[SlotP].CentreX(), BoardItems[SlotP].CentreY(), 3);
    w.Drag(ConditionSquares, BoardItems[SlotQ].CentreX(), BoardItems[SlotQ].CentreY(), 3);
    for (int i = 0; i < 6; ++i) {
        w.Drag(ConditionX0, kEmptyX, kEmptyY, 2);
        w.Drag(ConditionX0, 700, 380, 2);
        w.Press(kEmptyX, kEmptyY);
        w.Release(kEmptyX, kEmptyY);
    }
    // The sides clicked twice over the palette alone.
    w.Palette();
    for (int i = 0; i < 2; ++i) {
        w.Press(kEmptyX, kEmptyY);
        w.Release(kEmptyX, kEmptyY);
    }
}

TEST(SameStateFrames, RandomSessionsShowTheFrameOfTheirState) {
    // Where a drag may end: each slot, an element, the empty board, outside the board.
    const int targets[][2] = {{BoardItems[SlotP].CentreX(), BoardItems[SlotP].CentreY()},
                              {BoardItems[SlotQ].CentreX(), BoardItems[SlotQ].CentreY()},
                              {BoardItems[SlotForward].CentreX(), BoardItems[SlotForward].CentreY()},
                              {BoardItems[SlotConverse].CentreX(), BoardItems[SlotConverse].CentreY()},
                              {BoardItems[SlotRelation].CentreX(), BoardItems[SlotRelation].CentreY()},
                              {BoardItems[ConditionY0].CentreX(), BoardItems[ConditionY0].CentreY()},
                              {kEmptyX, kEmptyY},
                              {700, 380}};
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
        Walk w;
        for (int step = 0; step < 120; ++step) {
            const int what = pick(20);
            if (what == 0) {
                w.Palette();
            } else if (what == 1) {
                w.Clear();
            } else if (what < 4) {
                w.Press(kEmptyX, kEmptyY);
                w.Release(kEmptyX, kEmptyY);
            } else {
                // Elements of the stage come up more often than the others, so that sessions get far.
                int e = 1 + pick(LastElement);
                if (pick(2) == 0) {
                    const int stage = State().Stage;
                    e = stage == StageVerdicts   ? 1 + pick(2)
                        : stage == StageRelation ? FirstRelation + pick(4)
                                                 : FirstCondition + pick(8);
                }
                const auto& t = targets[pick(int(std::size(targets)))];
                w.Drag(e, t[0], t[1], 1 + pick(3));
            }
            if (HasFailure()) return;
        }
    }
}

}  // namespace
