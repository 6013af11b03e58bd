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

void TBitmap::LoadFromFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    Adopt(DecodeBmp(bytes));
}

void TBitmap::LoadFromFile(const std::string& path, TBitmap& replaced) {
    const auto bytes = ReadFileBytes(path);
    DecodeBmp(bytes, replaced.pixels_);
    Adopt(std::exchange(replaced.pixels_, PixelImage{}));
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

// A loaded bitmap starts with a fresh canvas: default font and a solid white brush.
void TBitmap::Adopt(PixelImage&& pixels) {
    pixels_ = std::move(pixels);
    canvas_.reset();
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
