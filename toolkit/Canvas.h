#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/DrawnTexts.h"
#include "toolkit/Font.h"
#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk {

class TGraphic;

// Draws into a pixel buffer it does not own. A canvas may be shifted by an origin and clipped,
// which is how windowless controls paint into their form's back buffer.
class TCanvas {
public:
    explicit TCanvas(PixelImage* target);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont Font;
    TBrush Brush;
    TPen Pen;

    // Raised after every drawing operation with the target pixels it may have changed, so that
    // the owner of the pixels can show them.
    std::function<void(const TRect& touched)> OnChange;

    // With a clear brush, a text drawn again at its own place looks as it does drawn once.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const TRect& r);
    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& r, const TGraphic& graphic);

    // Everything drawn is shifted by the origin and cut to the clip rectangle (target pixels).
    void SetOrigin(int x, int y);
    void SetClip(const TRect& clip);
    void ResetClip() { hasClip_ = false; }
    TRect TargetRect() const;

    // The target was loaded anew: the canvas starts over as a fresh one (default font, solid
    // white brush, black pen, no origin or clip) and forgets what it drew.
    void Reset();

private:
    void Changed(const TRect& touched);
    void PutPixel(int x, int y, TColor c);
    TRect Clip() const;

    PixelImage* target_;
    TPoint pen_{};
    TPoint origin_{};
    TRect clip_{};
    bool hasClip_ = false;
    DrawnTexts drawnTexts_;
};

}  // namespace tk
