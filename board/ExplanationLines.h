#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tk {
class TCanvas;
}

// The explanation area writes its text one character at a time, each where the widths of those
// before it end. Explanations are many and each line of one is drawn nowhere else, while their
// characters are few: the browser's baked text (see tools/textbake) then holds each character
// once instead of every line. A character's place is exact, so the line looks as if written whole.
struct PlacedCharacter {
    std::string Text;
    int X = 0;  // from the line's start
};
std::vector<PlacedCharacter> PlaceCharacters(tk::TCanvas& canvas, std::string_view line);
// The width a text takes so written, in the canvas's font.
int ExplanationWidth(tk::TCanvas& canvas, std::string_view text);

// The lines an explanation takes, each at most width pixels wide (ExplanationWidth): the whole
// text in the first when it fits; else as much as fits, ending after a punctuation mark, or else
// a space, when one lies in the line's second half; and the rest in the second, cut with an
// ellipsis when that is still too wide. No line starts with a closing mark or a space.
std::array<std::string, 2> FitExplanation(tk::TCanvas& canvas, std::string_view text, int width);
