#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/ScopeGuard.h"
#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk {

// A picture of one kind (bitmap, JPEG). Every kind we load decodes to pixels once.
class TGraphic : public TObject {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    virtual std::unique_ptr<TGraphic> Clone() const = 0;
    virtual void LoadFromFile(const std::string& path) = 0;
    // The pixels to draw; may be empty.
    virtual const PixelImage& Pixels() const = 0;

    // No palettes on this platform: a graphic never has one.
    unsigned Palette() const { return 0; }
    bool PaletteModified = false;
    bool Transparent() const { return transparent_; }
    // A change is a change of the graphic: its owner hears of it.
    void SetTransparent(bool value) {
        if (value == transparent_) return;
        transparent_ = value;
        Changed();
    }
    virtual bool IsMetafileOrIcon() const { return false; }

    std::function<void()> OnChange;
    // While OnChange runs: the part of the graphic that changed, or none for the whole of it.
    std::optional<TRect> ChangedPart() const { return changedPart_; }

protected:
    void Changed() {
        if (OnChange) OnChange();
    }
    void ChangedIn(const TRect& part) {
        changedPart_ = part;
        const ScopeGuard told([this] { changedPart_.reset(); });
        Changed();
    }

    bool transparent_ = false;

private:
    std::optional<TRect> changedPart_;
};

}  // namespace tk
