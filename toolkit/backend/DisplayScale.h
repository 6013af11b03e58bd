#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk {

// What the display offers a new window: the area left free by panels and docks, and the pixel
// density; what the desktop's settings ask for, and a factor the user forces. Zero stands for a
// value the display does not report or a setting that is not made.
struct DisplayInfo {
    int usableWidth = 0;
    int usableHeight = 0;
    double dpi = 0;
    double desktopFactor = 0;
    int forcedFactor = 0;
};

// The whole-number factor by which the window is shown on the display. The program draws and
// handles the mouse in its own client pixels; only presenting and pointer positions pass
// through this factor, so every handler sees the same coordinates at any factor.
class DisplayScale {
public:
    // The layout's pixels are meant for 96 pixels per inch.
    static constexpr double kDesignDpi = 96;
    // The scaled window leaves at least a fifth of the usable area free in each direction, so
    // it never fills the screen or runs under a panel.
    static constexpr double kFitMargin = 1.25;

    // A forced factor, as it is. Otherwise the desktop's own factor, or failing that the one
    // that brings the window nearest to its designed physical size, rounded to a whole factor,
    // as long as the scaled window fits with the margin above; 1 when nothing usable is known.
    static DisplayScale Choose(const DisplayInfo& display, int clientWidth, int clientHeight);
    // Full screen: the largest factor at which the client area fits the screen at all, 1 when
    // it does not even fit at its own size.
    static DisplayScale Fill(int screenWidth, int screenHeight, int clientWidth, int clientHeight);

    explicit DisplayScale(int factor = 1);

    int Factor() const { return factor_; }
    // A client length in window pixels.
    int ToWindow(int clientLength) const { return clientLength * factor_; }
    // A pointer position in window pixels, in client pixels. Rounds toward minus infinity, so
    // a pointer captured left of or above the window stays outside the client area.
    int ToClient(int windowCoordinate) const;

    // Writes the frame into a 32-bit pixel buffer of the given size and row pitch in bytes,
    // each frame pixel becoming a square of Factor() by Factor() pixels; whatever falls
    // outside the buffer is cut off.
    void CopyScaled(const PixelImage& frame, void* target, int targetWidth, int targetHeight,
                    std::size_t targetPitch) const;
    // The same for the frame's pixels inside area only; the rest of the target is left as it is.
    // Returns the part of area the target did not already show: at factor 1 only the pixels
    // that differ are written.
    TRect CopyScaled(const PixelImage& frame, const TRect& area, void* target, int targetWidth, int targetHeight,
                    std::size_t targetPitch) const;
    // Where area of the frame lies in the window.
    TRect ToWindow(const TRect& area) const {
        return {area.Left * factor_, area.Top * factor_, area.Right * factor_, area.Bottom * factor_};
    }

private:
    static TRect CopyChangedRows(const PixelImage& frame, const TRect& area, std::uint8_t* target,
                                 std::size_t targetPitch);

    int factor_;
};

}  // namespace tk
