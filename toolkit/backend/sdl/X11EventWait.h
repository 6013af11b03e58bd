#pragma once

struct SDL_Window;

namespace tk {

// Waits for input by blocking on the window's X connection itself. SDL 2.26's own wait sends
// a wake-up event to the window over a second X connection for each batch of events it reads;
// one still in flight when the window is destroyed comes back as BadWindow while SDL shuts
// down, after SDL has put Xlib's default handler back, which ends the process with status 1.
// So a quit could fail at random. Waiting here, SDL never sends those wake-ups.
class X11EventWait {
public:
    // Usable when window is on X11.
    explicit X11EventWait(SDL_Window* window);
    bool Usable() const { return display_ != nullptr; }
    // Returns once SDL has an event queued; it is left there for SDL_PollEvent.
    void Wait();

private:
    void* display_ = nullptr;
};

}  // namespace tk
