#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/FileStamp.h"
#include "toolkit/Region.h"
#include "toolkit/Graphic.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace tk {

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(const TBitmap& other);
    int Width() const override { return pixels_.width; }
    int Height() const override { return pixels_.height; }
    std::unique_ptr<TGraphic> Clone() const override;
    // Loads the file over this bitmap's own pixels, through a file buffer the bitmap keeps, so
    // a bitmap loaded again and again allocates nothing. A file loaded again unchanged (the same
    // file, size and times, settled before it was read) is not read nor decoded again: the
    // pixels drawn on since come back from the copy kept at its second load. When the file fails to load, the
    // bitmap is as it was.
    void LoadFromFile(const std::string& path) override;
    void LoadFromBytes(std::span<const std::byte> data);
    const PixelImage& Pixels() const override { return pixels_; }
    void SetSize(int width, int height);

    // Drawing on the canvas changes this bitmap and raises its change notification. Each load
    // gives it a fresh canvas's state.
    TCanvas& Canvas();

private:
    void Adopt(PixelImage&& pixels);
    void Loaded();
    void Forget();


    PixelImage pixels_;
    FileBytes file_;
    std::unique_ptr<TCanvas> canvas_;
    // The file last loaded, its stamp, and its pixels as decoded once it was loaded twice.
    std::string loadedPath_;
    std::optional<FileStamp> loadedStamp_;
    PixelImage decoded_;
    // What the canvas drew on since the last load, and what the last load gave back.
    Region drawn_;
    std::vector<TRect> restored_;
};

}  // namespace tk
