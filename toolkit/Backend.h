#pragma once

#include <string>

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Icon.h"
#include "toolkit/Types.h"

namespace tk {

// What the native layer reports, already in window client coordinates. MouseCancel: the pointer
// that held the buttons was taken away (a touch the system cancelled, a release that went to
// another window); the buttons count as up, with no release and no click.
struct Event {
    enum class Type { MouseMove, MouseDown, MouseUp, MouseLeave, MouseCancel, KeyDown, KeyUp, Expose, Quit };
    Type type = Type::Expose;
    int x = 0;
    int y = 0;
    TMouseButton button = mbLeft;
    // KeyDown and KeyUp; repeat (KeyDown only) marks the copies a held key sends.
    TKey key = kNone;
    // The modifier keys held with a key press or a mouse event.
    TShiftState shift = 0;
    bool repeat = false;
    // Mouse events: what the pointer is; the desktop's touch arrives as a mouse.
    TPointerKind pointer = pkMouse;
};

struct WindowSpec {
    int clientWidth = 0;
    int clientHeight = 0;
    std::string title;
    const TIcon* icon = nullptr;
};

// The native side of the toolkit: one window, its input, cursor and the error box. Only this
// interface's implementations know the native library.
class Backend {
public:
    virtual ~Backend() = default;
    // Opens the window centred and borderless, showing the default cursor; false when no window
    // can be opened.
    virtual bool OpenWindow(const WindowSpec& request) = 0;
    // Takes the next pending event without waiting; false when none is pending.
    virtual bool PollEvent(Event& out) = 0;
    // Blocks until an event is pending.
    virtual void WaitEvent() = 0;
    // Shows the frame's pixels inside changed; the window keeps the rest of the last frame.
    virtual void Present(const PixelImage& frame, const TRect& changed) = 0;
    virtual void SetCursor(TCursor cursor) = 0;
    // Modal error box; false when none can be shown.
    virtual bool ShowErrorBox(const std::string& title, const std::string& message) = 0;
    // Full screen shows the frame at the largest whole factor that fits, centred on black;
    // leaving it brings the window back centred at its opening size.
    virtual void SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;
    // Brings the windows of another program, started by this one as the process given, to the
    // front; false when none can be raised.
    virtual bool RaiseWindowOf(int process) = 0;
};

}  // namespace tk
