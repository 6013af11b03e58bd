#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "toolkit/Canvas.h"
#include "toolkit/Graphic.h"

namespace tk {

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(const TBitmap& other);
    int Width() const override { return pixels_.width; }
    int Height() const override { return pixels_.height; }
    std::unique_ptr<TGraphic> Clone() const override;
    void LoadFromFile(const std::string& path) override;
    // Loads the file into the pixels of the bitmap this one replaces, written over without
    // clearing, and takes them; replaced is left empty. When the file fails to load,
    // replaced is as it was.
    void LoadFromFile(const std::string& path, TBitmap& replaced);
    void LoadFromBytes(std::span<const std::byte> data);
    const PixelImage& Pixels() const override { return pixels_; }
    void SetSize(int width, int height);

    // Drawing on the canvas changes this bitmap and raises its change notification.
    TCanvas& Canvas();

private:
    void Adopt(PixelImage&& pixels);

    PixelImage pixels_;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace tk
