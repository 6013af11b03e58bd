/*
 * Draw sorts each request by place and font. A piece at the area's left edge on the first line's
 * top starts a new record. Later pieces on that top extend the first line, and pieces on the
 * second line's top fill a second line. Every call then goes unchanged to the wrapped engine.
 */
#include "tests/web/SaidLines.h"

#include "board/BoardFaces.h"
#include "board/BoardGeometry.h"

tk::TRect SaidLines::Draw(tk::PixelImage& target, const tk::TRect& clip, int x, int y, const tk::TFont& font,
                          const std::string& text) {
    const bool explanation = x >= kExplanationArea.Left && font.Name == kElementFace &&
                             font.Size == kExplanationSize &&
                             (font.Color == kExplanationCalm || font.Color == kExplanationMistake);
    // The area writes a line a character at a time, from its left edge on.
    if (explanation && y == kExplanationFirstLineTop && x == kExplanationArea.Left) {
        lines_ = {text};
        colour_ = font.Color;
    } else if (explanation && y == kExplanationFirstLineTop && !lines_.empty()) {
        lines_[0] += text;
    } else if (explanation && y == kExplanationSecondLineTop && !lines_.empty()) {
        // A second line begun again at the left edge replaces the old second line.
        if (x == kExplanationArea.Left) lines_.resize(1);
        if (lines_.size() < 2) lines_.emplace_back();
        lines_[1] += text;
    }
    return engine_.Draw(target, clip, x, y, font, text);
}

// Any other colour, including the initial 0, reads as calm.
std::string SaidLines::Tone() const { return colour_ == kExplanationMistake ? "mistake" : "calm"; }
