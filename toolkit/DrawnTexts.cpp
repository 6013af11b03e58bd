/*
 * Remembers the clear-brush texts a canvas drew and the pixels each left. Unchanged lets a redraw
 * be skipped when those pixels are intact, and Drawn puts back the pixels that nothing else
 * changed since. Each Drawn must follow the Unchanged call for the same text: Unchanged sets
 * current_, which Drawn uses and clears.
 */
#include "toolkit/DrawnTexts.h"

#include <algorithm>

#include "toolkit/PixelOps.h"

namespace tk {
namespace {

// Copies the pixels of r, row by row, into out.
void Save(const PixelImage& image, const TRect& r, std::vector<std::uint32_t>& out) {
    // An empty rectangle leaves the buffer empty and copies no rows.
    out.resize(r.Empty() ? 0 : std::size_t(r.Width()) * std::size_t(r.Height()));
    std::uint32_t* to = out.data();
    for (int y = r.Top; y < r.Bottom && !r.Empty(); ++y, to += r.Width())
        CopyPixels(to, image.pixels.data() + std::size_t(y) * std::size_t(image.width) + std::size_t(r.Left), r.Width());
}

bool Holds(const PixelImage& image, const TRect& r, const std::vector<std::uint32_t>& saved) {
    auto at = saved.begin();
    for (int y = r.Top; y < r.Bottom && !r.Empty(); ++y, at += r.Width()) {
        const auto from = image.pixels.begin() + std::ptrdiff_t(y) * image.width + r.Left;
        if (!std::equal(from, from + r.Width(), at)) return false;
    }
    return true;
}

}  // namespace

bool DrawnTexts::Unchanged(const PixelImage& target, const TFont& font, const std::string& text, int x, int y,
                           const TRect& clip) {
    const auto same = [&](const Text& t) {
        return t.x == x && t.y == y && t.clip == clip && t.text == text && t.font == font;
    };
    const auto end = texts_.begin() + std::ptrdiff_t(count_);
    const auto found = std::find_if(texts_.begin(), end, same);
    if (found != end) {
        current_ = &*found;
        // A known text whose pixels still hold what it left needs no drawing; otherwise the pixels
        // as found are saved in before_ for Drawn.
        if (Holds(target, current_->left, current_->pixels)) return true;
        known_ = true;
        Save(target, current_->left, before_);
        return false;
    }
    // Below kMost, new entries reuse kept storage; once all are in use, they are overwritten in
    // turn, oldest first.
    if (count_ < kMost) {
        if (count_ == texts_.size()) texts_.emplace_back();
        current_ = &texts_[count_++];
    } else {
        current_ = &texts_[next_];
        next_ = (next_ + 1) % kMost;
    }
    current_->font = font;
    current_->text = text;
    current_->x = x;
    current_->y = y;
    current_->clip = clip;
    known_ = false;
    return false;
}

void DrawnTexts::Drawn(PixelImage& target, const TRect& touched) {
    if (!current_) return;
    // Only a drawing that touched the same rectangle lines the buffers up pixel by pixel. Where a
    // pixel was found as this text had left it, the text's earlier result replaces the darker one
    // composed over it, while pixels that something else changed keep the new drawing.
    if (known_ && touched == current_->left) {
        auto was = before_.begin();
        auto left = current_->pixels.begin();
        for (int y = touched.Top; y < touched.Bottom; ++y) {
            auto row = target.pixels.begin() + std::ptrdiff_t(y) * target.width + touched.Left;
            for (int x = touched.Left; x < touched.Right; ++x, ++row, ++was, ++left)
                if (*was == *left) *row = *left;
        }
    }
    current_->left = touched;
    // Records what this drawing left, for the next Unchanged on the same text.
    Save(target, touched, current_->pixels);
    current_ = nullptr;
    known_ = false;
}

}  // namespace tk
