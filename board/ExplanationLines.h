#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tk {
class TCanvas;
}

// The lines an explanation takes, each at most width pixels wide in the canvas's font: the whole
// text in the first when it fits; else as much as fits, ending after a punctuation mark, or else
// a space, when one lies in the line's second half; and the rest in the second, cut with an
// ellipsis when that is still too wide. No line starts with a closing mark or a space.
std::array<std::string, 2> FitExplanation(tk::TCanvas& canvas, std::string_view text, int width);
