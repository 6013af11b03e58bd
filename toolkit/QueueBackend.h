#pragma once

#include <string>
#include <vector>

#include "toolkit/Backend.h"

namespace tk {

// A backend without a display: events come from a queue that the caller fills, frames are
// kept for inspection. Tests and benchmarks drive the whole program through it.
class QueueBackend : public Backend {
public:
    bool OpenWindow(const WindowSpec& request) override;
    bool PollEvent(Event& out) override;
    // With nothing queued, waiting ends the session: a Quit is queued instead of blocking.
    void WaitEvent() override;
    void Present(const PixelImage& frame, const TRect& changed) override;
    void SetCursor(TCursor cursor) override { cursor_ = cursor; }
    bool ShowErrorBox(const std::string& title, const std::string& message) override;
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    bool FullScreen() const override { return fullScreen_; }
    // Records the request; no other program has windows here.
    bool RaiseWindowOf(int process) override {
        raised.push_back(process);
        return false;
    }

    // Serves a screen reader when asked to: what it was told is kept, as a page keeps it.
    bool servesReaders = false;
    bool ServesReaders() const override { return servesReaders; }
    struct Description {
        std::vector<FocusTarget> targets;
        std::uintptr_t focused = 0;
    };
    void Describe(const std::vector<FocusTarget>& targets, std::uintptr_t focused) override {
        described.push_back({targets, focused});
    }
    void Announce(const std::string& text) override { announced.push_back(text); }
    std::vector<Description> described;
    std::vector<std::string> announced;

    void Push(const Event& e) { queue_.push_back(e); }
    // The reader's element for a target took the focus.
    void Focus(std::uintptr_t target) {
        Event e{Event::Type::Focus};
        e.target = target;
        Push(e);
    }
    void Move(int x, int y) { Push({Event::Type::MouseMove, x, y}); }
    void Down(int x, int y, TMouseButton b = mbLeft, TPointerKind pointer = pkMouse) {
        Event e{Event::Type::MouseDown, x, y, b};
        e.pointer = pointer;
        Push(e);
    }
    void Up(int x, int y, TMouseButton b = mbLeft) { Push({Event::Type::MouseUp, x, y, b}); }
    void Cancel() { Push({Event::Type::MouseCancel}); }
    // A whole key stroke: pressed and released.
    void Key(TKey key, TShiftState shift = 0) {
        KeyDown(key, shift);
        KeyUp(key);
    }
    void KeyDown(TKey key, TShiftState shift = 0, bool repeat = false) {
        Push({Event::Type::KeyDown, 0, 0, mbLeft, key, shift, repeat});
    }
    void KeyUp(TKey key) { Push({Event::Type::KeyUp, 0, 0, mbLeft, key}); }

    // Presenting copies the changed part of the frame only when asked to: benchmarks measure
    // presenting without it. What was never presented stays black, as in a fresh window.
    bool keepFrames = true;
    const PixelImage& LastFrame() const { return frame_; }
    int Presented() const { return presented_; }
    TCursor Cursor() const { return cursor_; }
    const WindowSpec& Window() const { return window_; }
    bool WindowOpen() const { return open_; }
    struct Box {
        std::string title;
        std::string message;
    };
    std::vector<Box> boxes;
    // The processes whose windows were asked to come to the front, in order.
    std::vector<int> raised;

private:
    // Taken from next_ on; emptied whole once all are taken, so a warm queue allocates nothing.
    std::vector<Event> queue_;
    std::size_t next_ = 0;
    PixelImage frame_;
    int presented_ = 0;
    TCursor cursor_ = crDefault;
    WindowSpec window_;
    bool open_ = false;
    bool fullScreen_ = false;
};

}  // namespace tk
