#pragma once

#include <string>
#include <vector>

#include "toolkit/text/TextEngine.h"

// Wraps the text engine and notes the lines it is asked to draw in the board's explanation area,
// which writes them a character at a time: each drawing of an explanation starts with the first
// character of its first line, so the lines noted are those of the latest one, with the colour
// they were drawn in.
class SaidLines final : public tk::text::TextEngine {
public:
    explicit SaidLines(tk::text::TextEngine& engine) : engine_(engine) {}
    tk::text::FaceMetrics MetricsOf(const tk::TFont& font) override { return engine_.MetricsOf(font); }
    int WidthOf(const tk::TFont& font, const std::string& text) override { return engine_.WidthOf(font, text); }
    tk::TRect Draw(tk::PixelImage& target, const tk::TRect& clip, int x, int y, const tk::TFont& font,
                   const std::string& text) override;

    const std::vector<std::string>& Lines() const { return lines_; }
    // "mistake" in the judgements' red, else "calm".
    std::string Tone() const;

private:
    tk::text::TextEngine& engine_;
    std::vector<std::string> lines_;
    tk::TColor colour_ = 0;
};
