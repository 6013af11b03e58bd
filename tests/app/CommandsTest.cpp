/*
 * Drives the whole window through AppHarness and checks the command buttons, the tip strip and the
 * failure paths. The tests click, drag and move the pointer at the centres of the command buttons.
 * They then read the exercise state through State() and judge the drawn frame by counting ink or
 * red pixels in fixed rectangles. Failed picture loads and a missing help viewer show up as
 * message boxes, which the harness backend records. Each test builds its own harness and calls
 * Start before acting, and the help tests change PATH around Start and the clicks and put it back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardItems.h"
#include "tests/support/AppHarness.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/StandInViewer.h"

using namespace tk;
namespace fs = std::filesystem;

namespace {

// The click points are the centres of the button bounds from MainFormGeometry, so the tests follow
// the layout wherever it places the buttons.
constexpr int kPaletteX = kPaletteButtonBounds.CentreX(), kPaletteY = kPaletteButtonBounds.CentreY();
constexpr int kClearX = kClearButtonBounds.CentreX(), kClearY = kClearButtonBounds.CentreY();
constexpr int kHelpX = kHelpButtonBounds.CentreX(), kHelpY = kHelpButtonBounds.CentreY();
constexpr int kQuitX = kQuitButtonBounds.CentreX(), kQuitY = kQuitButtonBounds.CentreY();
// The strip and board bounds are turned into TRect corners (left, top, right, bottom) so the probe
// helpers and Crop can take them.
const TRect kStrip{kTipStripBounds.Left, kTipStripBounds.Top, kTipStripBounds.Right(), kTipStripBounds.Bottom()};
const TRect kBoard{kBoardBounds.Left, kBoardBounds.Top, kBoardBounds.Right(), kBoardBounds.Bottom()};

// Crop copies r row by row into an image of r's size, so points probed in the result are relative
// to r's top-left corner. That is why later probes use board or strip points such as (61, 61).
PixelImage Crop(const PixelImage& img, const TRect& r) {
    PixelImage out;
    out.width = r.Width();
    out.height = r.Height();
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) out.pixels.push_back(probe::At(img, x, y));
    return out;
}

// The ink count is a rough measure of how much text or line work is drawn inside r.
int InkIn(const PixelImage& img, const TRect& r) {
    return probe::Count(img, r, [](TColor c) { return probe::IsInk(c); });
}

// Window rows of the palette's two lines.
const TRect kPalette{50, 154, 300, 248};
// Ink inside the five answer cells, away from the frame.
int AnswerInk(const PixelImage& img) {
    // Each cell is inset 2 pixels on the left and 1 on the right, over board rows 277 to 330, so
    // the cell's frame adds nothing to the count.
    int n = 0;
    const int top = kBoardBounds.Top;
    for (const CellColumns& c : kCellColumns) n += InkIn(img, {c.Left + 2, top + 277, c.Right - 1, top + 331});
    return n;
}
// The band runs from window column 5 to 634 and from board row 275 to 332, which covers the whole
// answer row.
int AnswerRed(const PixelImage& img) {
    return probe::Count(img, {5, kBoardBounds.Top + 275, 635, kBoardBounds.Top + 333}, probe::IsRed);
}

// After the first click, board point (61, 61) must match (45, 45), which shows the prompt once
// drawn there has been painted over. A second click must give the identical board and keep stage
// 1.
TEST(Commands, PaletteShowsTheSameBoardEachTimeAndOpensStageOne) {
    AppHarness h;
    h.Start();
    h.Click(kPaletteX, kPaletteY);
    EXPECT_EQ(State().Stage, 1);
    const PixelImage once = Crop(h.Frame(), kBoard);
    EXPECT_GT(InkIn(once, {50, 50, 300, 144}), 300) << "the palette is drawn";
    EXPECT_EQ(probe::At(once, 61, 61), probe::At(once, 45, 45)) << "the prompt is gone";
    h.Click(kPaletteX, kPaletteY);
    EXPECT_EQ(Crop(h.Frame(), kBoard).pixels, once.pixels);
    EXPECT_EQ(State().Stage, 1);
}

// Clear from stage 0 opens stage 1 but draws nothing in the palette rows.
TEST(Commands, ClearAtStageZeroOpensStageOneWithoutAPalette) {
    AppHarness h;
    h.Start();
    h.Click(kClearX, kClearY);
    EXPECT_EQ(State().Stage, 1);
    EXPECT_EQ(InkIn(h.Frame(), kPalette), 0);
    // The conditions can be taken from their undrawn places; the drop draws the palette.
    h.Drag(60, 62, 40, 300);
    EXPECT_TRUE(State().Slot(SlotP).Filled);
    EXPECT_GT(InkIn(h.Frame(), kPalette), 300);
}

// The script takes the exercise to stage 5 with every slot filled, so the clear below has
// something to empty.
TEST(Commands, ClearAfterAFinishedExerciseStartsAgain) {
    AppHarness h;
    h.Start();
    h.Click(kPaletteX, kPaletteY);
    h.Drag(60, 62, 40, 300);    // x=y into P
    h.Drag(210, 130, 120, 300);  // x2=y2 into Q
    h.Drag(490, 22, 240, 300);   // true onto P => Q: right
    h.Drag(490, 52, 400, 300);   // false onto Q => P: right
    h.Drag(500, 112, 560, 300);  // sufficient, not necessary
    ASSERT_EQ(State().Stage, 5);
    ASSERT_TRUE(State().Slot(SlotRelation).Filled);
    h.Click(kClearX, kClearY);
    EXPECT_EQ(State().Stage, 1);
    for (int i = SlotP; i <= SlotRelation; ++i) EXPECT_FALSE(State().Slot(i).Filled) << i;
    // Clear lowers only the Filled flags, so P still holds element 7 from the first drag. Held()
    // in Answers.h reads Content only when Filled is set.
    EXPECT_EQ(State().Slot(SlotP).Content, 7) << "contents stay behind the empty flags";
    EXPECT_FALSE(State().PSideShown || State().QSideShown || State().ForwardCorrect || State().ConverseCorrect);
    const PixelImage& f = h.Frame();
    // The redrawn frame has no answer ink and no red, and it shows the palette again.
    EXPECT_EQ(AnswerInk(f), 0);
    EXPECT_EQ(AnswerRed(f), 0);
    EXPECT_GT(InkIn(f, kPalette), 300);
}

TEST(Commands, PaletteMidExerciseKeepsTheStateAndTheNextRedrawBringsItBack) {
    AppHarness h;
    h.Start();
    h.Click(kPaletteX, kPaletteY);
    h.Drag(60, 62, 40, 300);
    h.Drag(150, 62, 120, 300);  // y=0 into Q
    ASSERT_EQ(State().Stage, 3);
    // Held by value, so later redraws leave this stage-3 picture as it was for the comparisons
    // below.
    const PixelImage withLines = h.Frame();
    const PixelImage withLinesBoard = Crop(withLines, kBoard);
    // The palette click mid-exercise redraws the board but keeps stage 3, both slots and both side
    // flags.
    h.Click(kPaletteX, kPaletteY);
    EXPECT_EQ(State().Stage, 3);
    EXPECT_TRUE(State().Slot(SlotP).Filled && State().Slot(SlotQ).Filled && State().PSideShown && State().QSideShown);
    EXPECT_GT(AnswerInk(withLines), 200);
    EXPECT_EQ(AnswerInk(h.Frame()), 0) << "the fresh picture shows none of it";
    // A click on empty board is a board click: it draws both sides straight over the picture.
    h.Click(300, 304);
    EXPECT_EQ(State().Stage, 3);
    // The count must lie between 100 and the full stage-3 count: the sides are drawn again, but
    // the captions in P and Q are not.
    const int linesOnly = AnswerInk(h.Frame());
    EXPECT_GT(linesOnly, 100);
    EXPECT_LT(linesOnly, AnswerInk(withLines)) << "but not P and Q themselves";
    h.Drag(470, 22, 470, 28);  // a verdict word dragged and let go over its own place: stored nowhere, board redrawn
    // The redraw after that release brings back the whole stage-3 board captured before the
    // palette click.
    EXPECT_EQ(Crop(h.Frame(), kBoard).pixels, withLinesBoard.pixels);
}

TEST(Commands, TipsNameTheButtonUnderThePointerAndStay) {
    AppHarness h;
    h.Start();
    const PixelImage empty = Crop(h.Frame(), kStrip);
    h.Move(kPaletteX, kPaletteY);
    const PixelImage palette = Crop(h.Frame(), kStrip);
    EXPECT_GT(InkIn(palette, {10, 5, 200, 30}), 50);
    // Board row 300 is below every button, yet the strip still shows the palette tip.
    h.Move(kPaletteX, 300);
    EXPECT_EQ(Crop(h.Frame(), kStrip).pixels, palette.pixels) << "the tip stays after leaving";
    h.Move(kHelpX, kHelpY);
    const PixelImage help = Crop(h.Frame(), kStrip);
    EXPECT_NE(help.pixels, palette.pixels);
    // The help tip has less ink than the palette tip, so the strip is cleared before each tip is
    // drawn.
    EXPECT_LT(InkIn(help, {10, 5, 250, 30}), InkIn(palette, {10, 5, 250, 30})) << "帮助 alone, the old tip is gone";

    // A fresh harness moved straight onto help shows the same strip, so a tip depends only on its
    // button and not on earlier moves.
    AppHarness fresh;
    fresh.Start();
    fresh.Move(kHelpX, kHelpY);
    EXPECT_EQ(Crop(fresh.Frame(), kStrip).pixels, help.pixels);
    EXPECT_NE(empty.pixels, help.pixels);
}

TEST(Commands, AFailingTipPictureKeepsTheLastTipAndComplainsAtEveryMove) {
    AppHarness h;
    h.Start();
    h.Move(kPaletteX, kPaletteY);
    const PixelImage tip = Crop(h.Frame(), kStrip);
    // With the tip picture broken, every move over a button raises a box: two moves give two
    // boxes, and the strip keeps the last good tip.
    h.Break("tishi.bmp", "not a bitmap");
    h.Move(kClearX, kClearY);
    h.Move(kClearX + 1, kClearY);
    ASSERT_EQ(h.backend().boxes.size(), 2u);
    EXPECT_EQ(h.backend().boxes[0].message, "Bitmap image is not valid.");
    EXPECT_EQ(Crop(h.Frame(), kStrip).pixels, tip.pixels);
    // A missing file gives a different message, carrying the full path that DataFile returns.
    h.Remove("tishi.bmp");
    h.Move(kClearX, kClearY + 1);
    EXPECT_EQ(h.backend().boxes.back().message, "Cannot open file " + h.DataFile("tishi.bmp").string() + ".");
    // Once the picture is back, the move raises no box (the count stays 3) and the strip changes
    // to the clear button's tip.
    h.Restore("tishi.bmp");
    h.Move(kClearX, kClearY);
    EXPECT_EQ(h.backend().boxes.size(), 3u);
    EXPECT_NE(Crop(h.Frame(), kStrip).pixels, tip.pixels) << "清除选择 now";
}

TEST(Commands, AFailingBoardPictureLeavesTheStateThePaletteAndClearActionsReached) {
    AppHarness h;
    h.Start();
    // Without the board picture, the palette click raises one box and leaves stage 0, and the
    // whole board is white.
    h.Remove("text1.bmp");
    h.Click(kPaletteX, kPaletteY);
    ASSERT_EQ(h.backend().boxes.size(), 1u);
    EXPECT_EQ(State().Stage, 0) << "no palette drawn, no stage";
    // The prompt's solid white brush filled the old picture.
    EXPECT_EQ(probe::Count(h.Frame(), kBoard, [](TColor c) { return c != clWhite; }), 0);

    h.Restore("text1.bmp");
    h.Click(kPaletteX, kPaletteY);
    h.Drag(60, 62, 40, 300);
    h.Drag(150, 62, 120, 300);
    ASSERT_EQ(State().Stage, 3);
    // At stage 3 a clear with the picture missing has already emptied the slots and side flags
    // when the load fails, yet the stage stays 3. With the picture restored, a clear reaches stage
    // 1.
    h.Remove("text1.bmp");
    h.Click(kClearX, kClearY);
    EXPECT_EQ(h.backend().boxes.size(), 2u);
    EXPECT_FALSE(State().Slot(SlotP).Filled || State().Slot(SlotQ).Filled || State().PSideShown || State().QSideShown);
    EXPECT_EQ(State().Stage, 3) << "the failed load stops the clear before the stage";
    h.Restore("text1.bmp");
    h.Click(kClearX, kClearY);
    EXPECT_EQ(State().Stage, 1);
}

TEST(Commands, HelpStartsTheFirstViewerWithTheHelpFile) {
    AppHarness h;
    stand_in_viewer::Install(h.folder());
    const fs::path help = h.folder() / "help.CHM";
    fs::copy_file(AppHarness::BuiltData().parent_path() / "help.CHM", help);
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", stand_in_viewer::Bin(h.folder()).c_str(), 1);
    h.Start();
    h.Click(kHelpX, kHelpY);
    // The first viewer has ended: the next click starts it again.
    stand_in_viewer::WaitForCalls(h.folder(), 1);
    h.Click(kHelpX, kHelpY);
    setenv("PATH", oldPath.c_str(), 1);
    // Two recorded runs are awaited. Each must have had exactly one argument naming the copied
    // help file, and no box may have appeared.
    const auto calls = stand_in_viewer::WaitForCalls(h.folder(), 2);
    ASSERT_EQ(calls.size(), 2u) << "the viewer ran at each click";
    for (const auto& args : calls) {
        ASSERT_EQ(args.size(), 1u) << "one argument, the help file";
        EXPECT_TRUE(stand_in_viewer::NamesFile(args[0], help)) << args[0] << " is not the help file beside the program";
    }
    EXPECT_TRUE(h.backend().boxes.empty());
}

TEST(Commands, HelpWithoutAnyViewerSaysWhatToInstall) {
    AppHarness h;
    const fs::path nothing = h.folder() / "empty-bin";
    fs::create_directories(nothing);
    const std::string oldPath = std::getenv("PATH");
    // PATH names an empty directory, so no viewer can be found. The single box must mention xchm,
    // and the program keeps running.
    setenv("PATH", nothing.c_str(), 1);
    h.Start();
    h.Click(kHelpX, kHelpY);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(h.backend().boxes.size(), 1u);
    EXPECT_NE(h.backend().boxes[0].message.find("xchm"), std::string::npos);
    EXPECT_FALSE(h.app().Terminated());
}

TEST(Commands, QuitEndsTheProgram) {
    AppHarness h;
    h.Start();
    EXPECT_FALSE(h.app().Terminated());
    h.Click(kQuitX, kQuitY);
    EXPECT_TRUE(h.app().Terminated());
}

}  // namespace
