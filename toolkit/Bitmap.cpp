#include "toolkit/Bitmap.h"

#include <algorithm>
#include <utility>

#include "toolkit/PixelOps.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace tk {

TBitmap::TBitmap() = default;

TBitmap::TBitmap(const TBitmap& other) : TGraphic() {
    pixels_ = other.pixels_;
    transparent_ = other.transparent_;
}

std::unique_ptr<TGraphic> TBitmap::Clone() const { return std::make_unique<TBitmap>(*this); }

// The decoder checks everything before it writes a pixel, so a file that fails leaves the
// pixels intact; a reload of the same size writes over them without clearing. A picture
// reloaded at every pointer move is read and decoded again only when its file changed, and
// otherwise gets back only what was drawn on it; a picture loaded once keeps no second copy.
void TBitmap::LoadFromFile(const std::string& path) {
    const std::optional<FileStamp> stamp = FileStamp::Of(path, path == loadedPath_ ? loadedStamp_ : std::nullopt);
    const bool again = stamp && stamp->Settled() && path == loadedPath_ && stamp == loadedStamp_;
    if (again && decoded_.width == pixels_.width && decoded_.height == pixels_.height &&
        !decoded_.pixels.empty()) {
        drawn_.TakeInto(restored_);
        for (const TRect& part : restored_) {
            const TRect restore = Intersect(part, {0, 0, pixels_.width, pixels_.height});
            for (int y = restore.Top; y < restore.Bottom; ++y) {
                const std::size_t row = std::size_t(y) * std::size_t(pixels_.width);
                CopyPixels(pixels_.pixels.data() + row + std::size_t(restore.Left),
                           decoded_.pixels.data() + row + std::size_t(restore.Left), restore.Width());
            }
        }
        if (canvas_) canvas_->Reset();
        for (const TRect& part : restored_) ChangedIn(part);
        return;
    }
    try {
        ReadFileBytes(path, file_);
        DecodeBmp(file_, pixels_);
    } catch (...) {
        Forget();
        throw;
    }
    decoded_ = again ? pixels_ : PixelImage{};
    loadedPath_ = path;
    loadedStamp_ = stamp;
    Loaded();
}

void TBitmap::Forget() {
    loadedPath_.clear();
    loadedStamp_.reset();
    decoded_ = PixelImage{};
}

void TBitmap::LoadFromBytes(std::span<const std::byte> data) {
    Adopt(DecodeBmp({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}));
}

void TBitmap::SetSize(int width, int height) {
    PixelImage blank;
    blank.width = width;
    blank.height = height;
    blank.pixels.assign(std::size_t(width) * std::size_t(height), clWhite);
    Adopt(std::move(blank));
}

void TBitmap::Adopt(PixelImage&& pixels) {
    Forget();
    pixels_ = std::move(pixels);
    Loaded();
}

// A loaded bitmap starts with a fresh canvas: default font and a solid white brush.
void TBitmap::Loaded() {
    drawn_.Clear();
    if (canvas_) canvas_->Reset();
    Changed();
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(&pixels_);
        canvas_->OnChange = [this](const TRect& touched) {
            drawn_.Add(touched);
            ChangedIn(touched);
        };
    }
    return *canvas_;
}

}  // namespace tk
