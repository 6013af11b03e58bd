#pragma once

#include <array>
#include <string>

class PracticeRecord;

namespace tk {
class TCanvas;
class TImage;
}  // namespace tk

// Draws the record view into view's picture, at the board's size (see RecordViewLook.h): the
// grid of the 56 ordered pairs as the record has them, the count done, the legend, and message
// in the footer's two lines (FitRecordMessage).
void DrawRecord(tk::TImage& view, const PracticeRecord& record, const std::string& message);

// The two lines a message takes in the view, in the canvas's font. A message with a line break
// keeps its first part on the first line and its second part, a folder, on the second, each cut
// to fit with an ellipsis: the first at its end, the second at its start, so that the folder's
// own name stays. Any other message is fitted as the board's explanations are.
std::array<std::string, 2> FitRecordMessage(tk::TCanvas& canvas, const std::string& message);
// The font the message is measured and drawn in.
void SelectRecordMessageFont(tk::TCanvas& canvas);

// The count as the view writes it: "已完成 12/56".
std::string DoneCountText(int done);
