/*
 * Decodes JPEG data once into pixels held behind a shared pointer, so clones share them and copy
 * only the transparency.
 */
#include "toolkit/JpegImage.h"

#include "toolkit/codecs/ImageCodecs.h"

namespace tk {

TJPEGImage::TJPEGImage() : pixels_(std::make_shared<PixelImage>()) {}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->pixels_ = pixels_;
    copy->transparent_ = transparent_;
    return copy;
}

void TJPEGImage::LoadFromFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    // A load replaces the pointer, not the pixels, so clones keep the old picture; if decoding
    // throws, this image keeps its pixels and no change is told.
    pixels_ = std::make_shared<const PixelImage>(DecodeJpeg(bytes));
    Changed();
}

void TJPEGImage::LoadFromBytes(std::span<const std::byte> data) {
    pixels_ = std::make_shared<const PixelImage>(
        DecodeJpeg({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}));
    Changed();
}

}  // namespace tk
