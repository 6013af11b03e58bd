#include "tests/web/SaidLines.h"

#include "board/BoardFaces.h"
#include "board/BoardGeometry.h"

tk::TRect SaidLines::Draw(tk::PixelImage& target, const tk::TRect& clip, int x, int y, const tk::TFont& font,
                          const std::string& text) {
    const bool explanation = x == kExplanationArea.Left && font.Name == kElementFace &&
                             font.Size == kExplanationSize &&
                             (font.Color == kExplanationCalm || font.Color == kExplanationMistake);
    if (explanation && y == kExplanationFirstLineTop) {
        lines_ = {text};
        colour_ = font.Color;
    } else if (explanation && y == kExplanationSecondLineTop) {
        lines_.push_back(text);
    }
    return engine_.Draw(target, clip, x, y, font, text);
}

std::string SaidLines::Tone() const { return colour_ == kExplanationMistake ? "mistake" : "calm"; }
