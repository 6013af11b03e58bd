#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "toolkit/Graphic.h"

namespace tk {

// Decoded pixels are shared between copies: they never change after a load.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    int Width() const override { return pixels_->width; }
    int Height() const override { return pixels_->height; }
    std::unique_ptr<TGraphic> Clone() const override;
    void LoadFromFile(const std::string& path) override;
    void LoadFromBytes(std::span<const std::byte> data);
    const PixelImage& Pixels() const override { return *pixels_; }

private:
    std::shared_ptr<const PixelImage> pixels_;
};

}  // namespace tk
