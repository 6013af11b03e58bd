#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk {

// Why this exists: the lesson draws some texts again, by design, over themselves on the same
// picture: the palette once more for each condition dropped in a cell, the implication lines at
// every board click. On the platform the lesson was made for, a text drawn again over itself
// left its pixels as they were; our antialiased glyphs put over themselves grow darker. This
// keeps the lesson's drawing order and its look together.
//
// It holds the texts a canvas drew with a clear brush since its target was last loaded, each
// with the pixels it left around its ink. A pixel that still holds what the same text at the
// same place left there keeps it, and only pixels that something else changed since take the
// text again.
class DrawnTexts {
public:
    // Called before the text is drawn. True when every pixel the same text at the same place
    // left is still as it left it: drawing it again changes nothing.
    bool Unchanged(const PixelImage& target, const TFont& font, const std::string& text, int x, int y,
                   const TRect& clip);
    // Called after drawing the text that Unchanged was last asked about, with the pixels the
    // drawing may have changed: keeps what this text had left, then records what it leaves.
    void Drawn(PixelImage& target, const TRect& touched);
    // The target was loaded anew: nothing drawn before is on it.
    void Forget() { count_ = 0; }

private:
    struct Text {
        TFont font;
        std::string text;
        int x = 0, y = 0;
        TRect clip{};
        TRect left{};  // the pixels it may have changed
        std::vector<std::uint32_t> pixels;  // what they held after it, row by row
    };

    // A frame draws a few dozen texts; past this many the oldest are forgotten, and a text drawn
    // again after that is composed over itself as any other.
    static constexpr std::size_t kMost = 64;

    // Storage is kept across Forget, so that redrawing the same frame allocates nothing.
    std::vector<Text> texts_;
    std::size_t count_ = 0;
    std::size_t next_ = 0;  // the entry a new text takes once all kMost are in use
    Text* current_ = nullptr;
    bool known_ = false;  // current_ was drawn before, and before_ holds its pixels as found
    std::vector<std::uint32_t> before_;
};

}  // namespace tk
