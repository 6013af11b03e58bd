#include "toolkit/Bitmap.h"

#include <utility>

#include "toolkit/codecs/ImageCodecs.h"

namespace tk {

TBitmap::TBitmap() = default;

TBitmap::TBitmap(const TBitmap& other) : TGraphic() {
    pixels_ = other.pixels_;
    transparent_ = other.transparent_;
}

std::unique_ptr<TGraphic> TBitmap::Clone() const { return std::make_unique<TBitmap>(*this); }

// The decoder checks everything before it writes a pixel, so a file that fails leaves the
// pixels intact; a reload of the same size writes over them without clearing.
void TBitmap::LoadFromFile(const std::string& path) {
    ReadFileBytes(path, file_);
    DecodeBmp(file_, pixels_);
    Loaded();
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
    pixels_ = std::move(pixels);
    Loaded();
}

// A loaded bitmap starts with a fresh canvas: default font and a solid white brush.
void TBitmap::Loaded() {
    if (canvas_) canvas_->Reset();
    Changed();
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(&pixels_);
        canvas_->OnChange = [this](const TRect&) { Changed(); };
    }
    return *canvas_;
}

}  // namespace tk
