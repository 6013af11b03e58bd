#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/Graphic.h"

namespace tk {

class TBitmap;

// Holds zero or one graphic. Loading picks the graphic's kind by the file's extension and
// replaces the held graphic only once the new one has loaded.
class TPicture : public TObject {
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    TGraphic* Graphic() const { return graphic_.get(); }
    // Holds a copy of graphic (or nothing for nullptr) and raises the change notification.
    void SetGraphic(const TGraphic* graphic);
    void Assign(const TPicture& other) { SetGraphic(other.Graphic()); }
    void LoadFromFile(const std::string& path);
    // Takes ownership of an already built graphic.
    void Adopt(std::unique_ptr<TGraphic> graphic);

    // The held bitmap, or nullptr when the picture holds another kind or nothing.
    TBitmap* Bitmap() const;

    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    std::function<void()> OnChange;
    // While OnChange runs: the part of the held graphic that changed, or none when the whole
    // picture may have.
    std::optional<TRect> ChangedPart() const { return graphic_ ? graphic_->ChangedPart() : std::nullopt; }
    // Decoding progress; our decoders finish in one step, so nothing raises it yet.
    TProgressEvent OnProgress;

private:
    void Changed() {
        if (OnChange) OnChange();
    }

    std::unique_ptr<TGraphic> graphic_;
};

}  // namespace tk
