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
    // Loads into storage that a replaced bitmap gave up; it is written over, not cleared.
    void LoadFromFile(const std::string& path, PixelImage&& storage);
    // Gives up the pixels for another bitmap to load into; this one is left empty.
    PixelImage TakePixels();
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
