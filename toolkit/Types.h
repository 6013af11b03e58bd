#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tk {

class TObject {
public:
    virtual ~TObject() = default;
};

// Colours are 0x00RRGGBB, the layout of our pixel buffers.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0xFF0000;
// The classic Windows button face and window text, which the original window showed.
constexpr TColor clBtnFace = 0xD4D0C8;
constexpr TColor clWindowText = 0x000000;

constexpr TColor RGB(int r, int g, int b) {
    return (TColor(r & 0xFF) << 16) | (TColor(g & 0xFF) << 8) | TColor(b & 0xFF);
}

struct TPoint {
    int X = 0;
    int Y = 0;
};

// Right and Bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect&) const = default;
};

TRect Intersect(const TRect& a, const TRect& b);
// The smallest rectangle holding both; an empty one adds nothing.
TRect Union(const TRect& a, const TRect& b);
bool Covers(const TRect& outer, const TRect& inner);

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// What pressed: a mouse, or a finger or a pen, which cover more than a pixel and show no hover.
enum class TPointerKind { pkMouse, pkTouch, pkPen };
using enum TPointerKind;

// Modifier keys held with a key or a mouse button; only the keyboard's handlers consult them.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssCtrl = 2;
constexpr TShiftState ssAlt = 4;

// The keys the program answers; every other key arrives as kOther.
enum class TKey { kNone, kTab, kEnter, kSpace, kEscape, kLeft, kRight, kUp, kDown, kF1, kF2, kF3, kF4, kF11, kQ, kOther };
using enum TKey;

enum TCursor : int { crDefault = 0, crHandPoint = -21 };

enum class TBrushStyle { bsSolid, bsClear };
using enum TBrushStyle;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;

enum class TProgressStage { psStarting, psRunning, psEnding };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Where a press by a finger or a pen at the point is meant to land.
using TAimEvent = std::function<TPoint(TObject* Sender, TPoint At)>;
// A handler that takes the key sets Key to kNone, and nothing else acts on it.
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

using TProgressEvent = std::function<void(TObject* Sender, TProgressStage Stage, std::uint8_t PercentDone,
                                          bool RedrawNow, const TRect& R, const std::string& Msg)>;

}  // namespace tk
