#include "toolkit/Picture.h"

#include <algorithm>

#include "toolkit/Bitmap.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/JpegImage.h"

namespace tk {

void TPicture::SetGraphic(const TGraphic* graphic) { Adopt(graphic ? graphic->Clone() : nullptr); }

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    if (graphic_) graphic_->OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::LoadFromFile(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    std::string ext;
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ext = path.substr(dot + 1);
    std::string lower = ext;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });

    if (lower == "bmp") {
        // A bitmap reloaded at every pointer move loads into the bitmap held, which stands for a
        // fresh one: its file buffer and pixels serve again and nothing is allocated.
        if (TBitmap* held = Bitmap()) {
            held->LoadFromFile(path);
            held->SetTransparent(false);
            return;
        }
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromFile(path);
        Adopt(std::move(bitmap));
    } else if (lower == "jpg" || lower == "jpeg") {
        auto jpeg = std::make_unique<TJPEGImage>();
        jpeg->LoadFromFile(path);
        Adopt(std::move(jpeg));
    } else {
        throw EInvalidGraphicFormat(ext);
    }
}

TBitmap* TPicture::Bitmap() const { return dynamic_cast<TBitmap*>(graphic_.get()); }

}  // namespace tk
