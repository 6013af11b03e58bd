#include "toolkit/backend/DisplayScale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "toolkit/PixelOps.h"

namespace tk {

DisplayScale DisplayScale::Choose(const DisplayInfo& display, int clientWidth, int clientHeight) {
    if (display.forcedFactor > 0) return DisplayScale(display.forcedFactor);
    // The desktop's setting is the user's word on the screen; many monitors report no size.
    const double wanted = display.desktopFactor > 0 ? display.desktopFactor : display.dpi / kDesignDpi;
    // A display that does not know its density or size keeps the window at its own pixels.
    if (!(wanted > 0) || display.usableWidth <= 0 || display.usableHeight <= 0 || clientWidth <= 0 ||
        clientHeight <= 0)
        return DisplayScale(1);
    // Rounding to the nearest factor keeps the window closest to the size it has on a 96-dpi
    // screen: a 163-dpi monitor doubles it, a 141-dpi laptop panel does not.
    const double density = std::floor(wanted + 0.5);
    const double fitWide = std::floor(display.usableWidth / (clientWidth * kFitMargin));
    const double fitHigh = std::floor(display.usableHeight / (clientHeight * kFitMargin));
    const double factor = std::min({density, fitWide, fitHigh});
    return DisplayScale(factor < 1 ? 1 : static_cast<int>(factor));
}

DisplayScale DisplayScale::Fill(int screenWidth, int screenHeight, int clientWidth, int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0) return DisplayScale(1);
    return DisplayScale(std::min(screenWidth / clientWidth, screenHeight / clientHeight));
}

DisplayScale::DisplayScale(int factor) : factor_(std::max(1, factor)) {}

int DisplayScale::ToClient(int windowCoordinate) const {
    const int quotient = windowCoordinate / factor_;
    return windowCoordinate % factor_ < 0 ? quotient - 1 : quotient;
}

void DisplayScale::CopyScaled(const PixelImage& frame, void* target, int targetWidth, int targetHeight,
                              std::size_t targetPitch) const {
    CopyScaled(frame, {0, 0, frame.width, frame.height}, target, targetWidth, targetHeight, targetPitch);
}

TRect DisplayScale::CopyScaled(const PixelImage& frame, const TRect& area, void* target, int targetWidth,
                               int targetHeight, std::size_t targetPitch) const {
    const TRect source = Intersect(area, {0, 0, frame.width, frame.height});
    const TRect window = Intersect(ToWindow(source), {0, 0, targetWidth, targetHeight});
    if (window.Empty()) return {};
    auto* base = static_cast<std::uint8_t*>(target);
    if (factor_ == 1) return CopyChangedRows(frame, window, base, targetPitch);
    const std::size_t rowBytes = static_cast<std::size_t>(window.Width()) * sizeof(std::uint32_t);
    base += static_cast<std::size_t>(window.Left) * sizeof(std::uint32_t);
    for (int y = source.Top; y * factor_ < window.Bottom; ++y) {
        const std::uint32_t* row = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
        auto* first = base + static_cast<std::size_t>(y) * factor_ * targetPitch;
        // Widen one row, then repeat it for the other rows of its squares.
        auto* out = reinterpret_cast<std::uint32_t*>(first);
        for (int x = 0; x < window.Width(); ++x) out[x] = row[(window.Left + x) / factor_];
        for (int k = 1; k < factor_ && y * factor_ + k < window.Bottom; ++k)
            std::memcpy(first + k * targetPitch, first, rowBytes);
    }
    return source;
}

// Only what differs from the frame the window shows is written and sent.
TRect DisplayScale::CopyChangedRows(const PixelImage& frame, const TRect& area, std::uint8_t* target,
                                    std::size_t targetPitch) {
    TRect changed{};
    for (int y = area.Top; y < area.Bottom; ++y) {
        auto* shown = reinterpret_cast<std::uint32_t*>(target + static_cast<std::size_t>(y) * targetPitch);
        const std::uint32_t* row = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
        changed = Union(changed, CopyDifferingPixels(shown + area.Left, row + area.Left, area.Width(), area.Left, y));
    }
    return changed;
}

}  // namespace tk
