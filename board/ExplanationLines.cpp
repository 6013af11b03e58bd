/*
 * Splits an explanation into at most two lines within a pixel width. Text is measured as the sum
 * of its UTF-8 characters' separate widths, the same sum PlaceCharacters uses to place them.
 * FitExplanation trims spaces, finds the longest fitting prefix by halving over character ends,
 * then steps back to a break after a closing mark or a space in that prefix's second half. If
 * there is none, it moves the cut so the second line does not open with a mark. A second line that
 * is still too wide is cut to fit together with an ellipsis.
 */
#include "board/ExplanationLines.h"

#include <vector>

#include "toolkit/Canvas.h"

namespace {

const std::string kEllipsis = "…";
// The marks a line may end with but no line may start with.
constexpr std::string_view kClosingMarks[] = {"，", "。", "；", "：", "、", "！", "？"};

// UTF-8 continuation bytes have the top bits 10, and every other byte starts a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

bool EndsWithClosingMark(std::string_view before) {
    for (std::string_view mark : kClosingMarks)
        if (before.ends_with(mark)) return true;
    return false;
}

bool EndsWithSpace(std::string_view before) { return before.ends_with(' '); }

bool StartsWithClosingMark(std::string_view after) {
    for (std::string_view mark : kClosingMarks)
        if (after.starts_with(mark)) return true;
    return false;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    // Steps back over continuation bytes to the start of the character before at; at 0 it stays 0.
    while (at > 0 && !StartsCharacter(text[--at])) {
    }
    return at;
}

std::string_view Trimmed(std::string_view s) {
    while (s.starts_with(' ')) s.remove_prefix(1);
    while (s.ends_with(' ')) s.remove_suffix(1);
    return s;
}

bool Fits(tk::TCanvas& c, std::string_view text, const std::string& tail, int width) {
    return ExplanationWidth(c, text) + ExplanationWidth(c, tail) <= width;
}

// The end of the character that starts at at.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    while (++at < text.size() && !StartsCharacter(text[at])) {
    }
    return at;
}

// The longest start of text, ending between two characters, that fits with tail after it. Widths
// grow with the text, so the first end too wide is searched for by halving.
std::size_t LongestFitting(tk::TCanvas& c, std::string_view text, const std::string& tail, int width) {
    // Every byte offset where a character ends, the last being the text's size. Widths only grow
    // along this list, which is what makes halving valid.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || StartsCharacter(text[i])) ends.push_back(i);
    // fits stays 0 when not even the first character fits with the tail.
    std::size_t fits = 0, lo = 0, hi = ends.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (Fits(c, text.substr(0, ends[mid]), tail, width)) {
            fits = ends[mid];
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return fits;
}

// The last end between characters, in the second half of text's first fits bytes, after which
// ends holds; 0 for none.
std::size_t LastBreak(std::string_view text, std::size_t fits, bool (*ends)(std::string_view)) {
    // Walks back by whole characters while end stays above fits/2. With fits 30 it tries ends from
    // 30 down to just above 15, so a found break is never 0.
    for (std::size_t end = fits; end > fits / 2; end = PreviousCharacter(text, end))
        if (ends(text.substr(0, end))) return end;
    return 0;
}

}  // namespace

// Each x is the sum of the widths before it, so a line drawn this way is exactly as wide as
// ExplanationWidth measured.
std::vector<PlacedCharacter> PlaceCharacters(tk::TCanvas& c, std::string_view line) {
    std::vector<PlacedCharacter> placed;
    int x = 0;
    for (std::size_t at = 0, end = 0; at < line.size(); at = end) {
        end = NextCharacter(line, at);
        std::string character(line.substr(at, end - at));
        const int width = c.TextWidth(character);
        placed.push_back({std::move(character), x});
        x += width;
    }
    return placed;
}

int ExplanationWidth(tk::TCanvas& c, std::string_view text) {
    int width = 0;
    for (std::size_t at = 0, end = 0; at < text.size(); at = end) {
        end = NextCharacter(text, at);
        width += c.TextWidth(std::string(text.substr(at, end - at)));
    }
    return width;
}

std::array<std::string, 2> FitExplanation(tk::TCanvas& c, std::string_view whole, int width) {
    const std::string_view text = Trimmed(whole);
    // A text that fits whole gets an empty second line.
    if (Fits(c, text, "", width)) return {std::string(text), ""};
    const std::size_t fits = LongestFitting(c, text, "", width);
    std::size_t end = LastBreak(text, fits, EndsWithClosingMark);
    // Spaces are tried only when no closing mark lies in the second half.
    if (end == 0) end = LastBreak(text, fits, EndsWithSpace);
    // Without any break, the cut moves back while the rest would start with a closing mark, taking
    // the character before the mark down with it; at 0 the whole text goes to the second line.
    if (end == 0) {
        end = fits;
        while (end > 0 && StartsWithClosingMark(text.substr(end))) end = PreviousCharacter(text, end);
    }
    const std::string_view rest = Trimmed(text.substr(end));
    std::array<std::string, 2> lines{std::string(Trimmed(text.substr(0, end))), std::string(rest)};
    // The ellipsis's width is counted in the search, so the cut line plus the ellipsis stays
    // within width.
    if (!Fits(c, rest, "", width))
        lines[1] = std::string(rest.substr(0, LongestFitting(c, rest, kEllipsis, width))).append(kEllipsis);
    return lines;
}
