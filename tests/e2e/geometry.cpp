// Prints, as shell assignments, where the window's controls and the board's rectangles, cells
// and frame lines stand, in window pixels. The build writes this into the file the real-window
// tests source, so those tests check the places the program's headers give.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/ModeCaption.h"
#include "board/BoardGeometry.h"
#include "board/RecordViewLook.h"

namespace {

constexpr int B = kBoardBounds.Top;
constexpr int L = kBoardBounds.Left;

void Assign(const char* name, const std::string& value) { std::printf("%s=\"%s\"\n", name, value.c_str()); }

std::string Numbers(std::initializer_list<int> values) {
    std::string s;
    for (const int v : values) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}

// A control: NAME_BOUNDS (x y width height), NAME_RECT (left top right bottom, the last two
// outside), NAME_CORNERS (the first and last pixel, as "x0,y0 x1,y1") and NAME_AT (its centre).
void Control(const std::string& name, const ControlBounds& c) {
    Assign((name + "_BOUNDS").c_str(), Numbers({c.Left, c.Top, c.Width, c.Height}));
    Assign((name + "_RECT").c_str(), Numbers({c.Left, c.Top, c.Right(), c.Bottom()}));
    Assign((name + "_CORNERS").c_str(), std::to_string(c.Left) + "," + std::to_string(c.Top) + " " +
                                            std::to_string(c.Right() - 1) + "," + std::to_string(c.Bottom() - 1));
    Assign((name + "_AT").c_str(), Numbers({c.CentreX(), c.CentreY()}));
}

// A board item: NAME_RECT (left top right bottom, edges outside as in the hit test) and NAME_AT
// (its centre), in window pixels.
void Item(const std::string& name, int index) {
    const BoardItem& r = BoardItems[index];
    Assign((name + "_RECT").c_str(), Numbers({L + r.Left, B + r.Top, L + r.Right, B + r.Bottom}));
    Assign((name + "_AT").c_str(), Numbers({L + r.CentreX(), B + r.CentreY()}));
}

// A block of pixels, both ends included, as "x y width height" in window pixels.
std::string Block(int left, int top, int right, int bottom) {
    return Numbers({L + left, B + top, right - left + 1, bottom - top + 1});
}

void Array(const char* name, const std::vector<std::string>& blocks) {
    std::printf("%s=(", name);
    for (const std::string& b : blocks) std::printf(" \"%s\"", b.c_str());
    std::printf(" )\n");
}

}  // namespace

int main() {
    std::printf("# Written by the build from app/MainFormGeometry.h, app/ModeCaption.h, board/BoardGeometry.h and "
                "board/RecordViewLook.h.\n");
    Assign("FORM_SIZE", Numbers({kFormWidth, kFormHeight}));
    Control("BOARD", kBoardBounds);
    Control("TEXT_STRIP", kTextStripBounds);
    Control("TIP_STRIP", kTipStripBounds);
    Control("PALETTE", kPaletteButtonBounds);
    Control("CLEAR", kClearButtonBounds);
    Control("HELP", kHelpButtonBounds);
    Control("QUIT", kQuitButtonBounds);
    Control("MODE_CAPTION", kModeCaptionBounds);
    Control("PRACTICE", kPracticeButtonBounds);
    Control("RECORD", kRecordButtonBounds);
    Control("EXPORT", kExportButtonBounds);
    Control("CLEAR_RECORD", kClearRecordButtonBounds);
    // The record view's count, up to the legend, and its first message line.
    Assign("RECORD_COUNT", Block(kRecordCountLeft, kRecordTitleTop, kRecordLegendLeft - 8, kRecordHeaderTop - 2));
    Assign("RECORD_MESSAGE_1", Block(kRecordMessageArea.Left, kRecordMessageFirstTop, kRecordMessageArea.Right,
                                     kRecordMessageSecondTop - 1));

    const struct { const char* name; int index; } items[] = {
        {"TRUE_WORD", VerdictTrue}, {"FALSE_WORD", VerdictFalse}, {"NECESSARY", RelationNecessary},
        {"SUFFICIENT", RelationSufficient}, {"BOTH", RelationBoth}, {"NEITHER", RelationNeither},
        {"X_EQ_Y", ConditionXEqualsY}, {"X_EQ_0", ConditionX0}, {"Y_EQ_0", ConditionY0},
        {"X_ABOVE_3", ConditionXAbove3}, {"XY_EQ_0", ConditionXY0}, {"X_ABOVE_MINUS_1", ConditionXAboveMinus1},
        {"X_OR_Y_EQ_0", ConditionX0OrY0}, {"SQUARES", ConditionSquares},
        {"SLOT_P", SlotP}, {"SLOT_Q", SlotQ}, {"SLOT_FWD", SlotForward}, {"SLOT_CONV", SlotConverse},
        {"SLOT_REL", SlotRelation},
    };
    for (const auto& item : items) Item(item.name, item.index);

    // The picture's cells: columns as "x width", rows as "top height", both in window pixels.
    const char* cells[kSlotCount] = {"P_CELL", "Q_CELL", "FWD_CELL", "CONV_CELL", "REL_CELL"};
    for (int i = 0; i < kSlotCount; ++i)
        Assign(cells[i], Numbers({L + kCellColumns[i].Left, kCellColumns[i].Right - kCellColumns[i].Left + 1}));
    Assign("HEADER_ROWS", Numbers({B + kHeaderCellTop, kHeaderCellBottom - kHeaderCellTop + 1}));
    Assign("ANSWER_ROWS", Numbers({B + kAnswerCellTop, kAnswerCellBottom - kAnswerCellTop + 1}));
    Assign("WORK_AREA", Block(kWorkArea.Left, kWorkArea.Top, kWorkArea.Right, kWorkArea.Bottom));
    Assign("PANEL_AREA", Block(kPanelArea.Left, kPanelArea.Top, kPanelArea.Right, kPanelArea.Bottom));
    Assign("EXPLANATION_AREA",
           Block(kExplanationArea.Left, kExplanationArea.Top, kExplanationArea.Right, kExplanationArea.Bottom));
    Assign("EXPLANATION_LINE_1", Block(kExplanationArea.Left, kExplanationFirstLineTop, kExplanationArea.Right,
                                       kExplanationSecondLineTop - 1));

    // The two palette lines: the smallest blocks holding their conditions' rectangles.
    const auto line = [](int first, int last) {
        int top = kBoardHeight, bottom = 0;
        for (int e = first; e <= last; ++e) {
            top = std::min(top, BoardItems[e].Top);
            bottom = std::max(bottom, BoardItems[e].Bottom);
        }
        return Block(BoardItems[first].Left, top, BoardItems[last].Right, bottom);
    };
    Assign("PALETTE_LINE_1", line(ConditionXEqualsY, ConditionXY0));
    Assign("PALETTE_LINE_2", line(ConditionXAboveMinus1, ConditionSquares));

    // The frame: every band of the picture between and around its areas and cells.
    const int lastRow = kBoardHeight - 1, lastColumn = kBoardWidth - 1;
    const auto& first = kCellColumns.front();
    const auto& last = kCellColumns.back();
    std::vector<std::string> frame = {
        Block(0, 0, lastColumn, kWorkArea.Top - 1),
        Block(0, kAnswerCellBottom + 1, lastColumn, lastRow),
        Block(0, kWorkArea.Bottom + 1, lastColumn, kHeaderCellTop - 1),
        Block(0, kHeaderCellBottom + 1, lastColumn, kAnswerCellTop - 1),
        Block(0, 0, first.Left - 1, lastRow),
        Block(last.Right + 1, 0, lastColumn, lastRow),
        Block(kWorkArea.Right + 1, kWorkArea.Top, kPanelArea.Left - 1, kWorkArea.Bottom),
    };
    for (int i = 1; i < kSlotCount; ++i)
        frame.push_back(Block(kCellColumns[i - 1].Right + 1, kHeaderCellTop, kCellColumns[i].Left - 1, kAnswerCellBottom));
    Array("FRAME_LINES", frame);
    return 0;
}
