#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/codecs/PixelImage.h"
#include "toolkit/FocusTarget.h"
#include "toolkit/Icon.h"
#include "toolkit/Types.h"

namespace tk {

// What the native layer reports, already in window client coordinates. MouseCancel: the pointer
// that held the buttons was taken away (a touch the system cancelled, a release that went to
// another window); the buttons count as up, with no release and no click. Focus: the native side's
// own element for a focus target took the focus, and the keyboard's ring follows it there.
struct Event {
    enum class Type { MouseMove, MouseDown, MouseUp, MouseLeave, MouseCancel, KeyDown, KeyUp, Focus, Expose, Quit };
    Type type = Type::Expose;
    int x = 0;
    int y = 0;
    TMouseButton button = mbLeft;
    // KeyDown and KeyUp; repeat (KeyDown only) marks the copies a held key sends.
    TKey key = kNone;
    // The modifier keys held with a key press or a mouse event.
    TShiftState shift = 0;
    bool repeat = false;
    // Focus only: the target's id (FocusTarget::id).
    std::uintptr_t target = 0;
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

    // A backend that keeps elements of its own for a screen reader beside the window says so;
    // only then is it described and told what happens. A window without one needs neither.
    virtual bool ServesReaders() const { return false; }
    // The targets the keyboard reaches now, named, in order, and the one the ring shows on (0
    // when no ring shows). Sent again only when something in it changed.
    virtual void Describe(const std::vector<FocusTarget>& /*targets*/, std::uintptr_t /*focused*/) {}
    // Says once what the pupil has just seen happen.
    virtual void Announce(const std::string& /*text*/) {}
};

}  // namespace tk
