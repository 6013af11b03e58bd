#include "toolkit/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/backend/DesktopScale.h"
#include "toolkit/backend/DisplayScale.h"
#include "toolkit/backend/PresentPlan.h"
#include "toolkit/backend/sdl/SdlEventTranslator.h"
#include "toolkit/backend/sdl/BoxChildTie.h"
#include "toolkit/backend/sdl/X11EventWait.h"
#include "toolkit/backend/sdl/X11KeysHeld.h"
#include "toolkit/backend/sdl/X11RaiseWindows.h"
#include "toolkit/backend/sdl/X11Resources.h"
#include "toolkit/backend/sdl/X11WindowName.h"

namespace tk {
namespace {

class SdlBackend : public Backend {
public:
    SdlBackend() {
        // Frames go through the window surface; probing OpenGL would only map a software
        // renderer and cost memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // A finger works the lesson like the mouse: SDL turns touches into mouse events, which
        // are handled whatever device they name.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        // SIGTERM and SIGINT keep their default action and end the program in every state. SDL's
        // handlers would only queue a quit event, which nobody reads while an error box is up.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!InitVideo()) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            return;
        }
        videoUp_ = true;
        // With no display SDL falls back to drivers that show nothing; a window there would
        // leave the program running unseen.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
            std::fprintf(stderr, "No display to open the window on (is DISPLAY set?)\n");
        else
            haveDisplay_ = true;
    }

    ~SdlBackend() override {
        if (frameSurface_) SDL_FreeSurface(frameSurface_);
        for (SDL_Cursor* c : cursors_)
            if (c) SDL_FreeCursor(c);
        if (window_) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_Quit();
    }

    bool OpenWindow(const WindowSpec& request) override {
        if (!haveDisplay_) return false;
        clientWidth_ = request.clientWidth;
        clientHeight_ = request.clientHeight;
        // Hidden until its factor is known: the desktop's settings are read through its connection.
        window_ = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   request.clientWidth, request.clientHeight, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
        if (!window_) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            return false;
        }
        // The factor is settled once: the window cannot be resized or moved to another screen.
        windowed_ = DisplayScale::Choose(PrimaryDisplay(window_), request.clientWidth, request.clientHeight);
        placement_ = {windowed_, 0, 0};
        if (windowed_.Factor() > 1) {
            SDL_SetWindowSize(window_, windowed_.ToWindow(request.clientWidth), windowed_.ToWindow(request.clientHeight));
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        NameX11Window(window_, request.title);
        x11Wait_.emplace(window_);
        if (request.icon && request.icon->colors.width > 0) SetIcon(*request.icon);
        // SDL leaves a new window without a cursor of its own, so it would show the one of the
        // window beneath it (on a bare X server the root window's ✕) until the first change.
        SetCursor(crDefault);
        SDL_ShowWindow(window_);
        return true;
    }

    void SetIcon(const TIcon& request) {
        std::vector<std::uint32_t> argb = request.Argb();
        const PixelImage& art = request.colors;
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), art.width, art.height, 32, art.width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
        if (icon) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }

    bool PollEvent(Event& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_MOUSEMOTION) LatestMotion(e);
            if (e.type == SDL_WINDOWEVENT) FollowWindow(e.window);
            if (auto event = translator_.Translate(e, placement_)) {
                out = *event;
                return true;
            }
        }
        return false;
    }

    void WaitEvent() override {
        if (x11Wait_ && x11Wait_->Usable()) return x11Wait_->Wait();
        // Peek without removing: the event is taken by the next PollEvent.
        SDL_WaitEvent(nullptr);
    }

    // The window surface keeps the last frame, so only the changed part is copied and sent.
    void Present(const PixelImage& frame, const TRect& changed) override {
        if (!window_) return;
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        const bool fresh = surface != blackened_ || surface->w != blackenedWidth_ || surface->h != blackenedHeight_;
        const PresentPlan plan =
            PresentPlan::For(changed, frame.width, frame.height, {surface->w, surface->h, fresh, exposed_}, placement_);
        if (plan.blacken) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            blackened_ = surface;
            blackenedWidth_ = surface->w;
            blackenedHeight_ = surface->h;
        }
        if (plan.Idle()) return;
        TRect area = plan.windowArea;
        const DisplayScale& scale = placement_.scale;
        const int originX = placement_.originX, originY = placement_.originY;
        if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
            // The frame's own layout: rows go straight into the window, and only what differs
            // from the frame it shows now is sent.
            if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
            const std::size_t pitch = static_cast<std::size_t>(surface->pitch);
            auto* origin = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(originY) * pitch +
                           static_cast<std::size_t>(originX) * 4;
            area = placement_.InWindow(
                scale.CopyScaled(frame, plan.framePart, origin, surface->w - originX, surface->h - originY, pitch),
                surface->w, surface->h);
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        } else if (SDL_Surface* source = FrameSurface(frame)) {
            // The source is the frame already scaled: the same rectangle, less the border.
            SDL_Rect from{area.Left - originX, area.Top - originY, area.Width(), area.Height()};
            SDL_Rect target{area.Left, area.Top, area.Width(), area.Height()};
            SDL_BlitSurface(source, &from, surface, &target);
        }
        if (plan.sendAll) {
            if (SDL_UpdateWindowSurface(window_) == 0) exposed_ = false;
        } else if (!area.Empty()) {
            const SDL_Rect rect{area.Left, area.Top, area.Width(), area.Height()};
            SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
        }
    }

    void SetFullScreen(bool on) override {
        if (!window_ || on == fullScreen_) return;
        fullScreen_ = on;
        if (on) {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, windowed_.ToWindow(clientWidth_), windowed_.ToWindow(clientHeight_));
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        FitToWindow();
    }

    bool FullScreen() const override { return fullScreen_; }

    bool RaiseWindowOf(int process) override { return RaiseX11WindowsOf(window_, process); }

    void SetCursor(TCursor cursor) override {
        if (!videoUp_) return;
        const int slot = cursor == crHandPoint ? 1 : 0;
        if (!cursors_[slot])
            cursors_[slot] = SDL_CreateSystemCursor(slot ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
        if (cursors_[slot]) SDL_SetCursor(cursors_[slot]);
    }

    bool ShowErrorBox(const std::string& title, const std::string& message) override {
        if (!videoUp_) return false;
        BoxChildTie tie;
        return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window_) == 0;
    }

private:
    // The lesson takes no typed text: shortcuts arrive as key events, which need no input
    // method. SDL opens one all the same, and the X input method would parse the locale's
    // whole compose table (some 6000 lines, half of SDL's start-up) for it; it is given an
    // empty table instead. For the same input method SDL also joins the session bus, and with
    // none running the bus library forks to start one, which cost more than all the rest of
    // SDL's start; SDL is given a bus address that refuses at once, and keeps the screen awake
    // through the X server instead. Both hold for SDL's start only, so that programs started
    // later (the help viewer) see the user's own settings.
    static bool InitVideo() {
        struct Override {
            const char* name;
            const char* value;
            bool had;
            std::string saved;
        };
        Override overrides[] = {{"XCOMPOSEFILE", "/dev/null", false, {}},
                                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", false, {}}};
        for (Override& o : overrides) {
            const char* user = std::getenv(o.name);
            o.had = user != nullptr;
            if (user) o.saved = user;
            setenv(o.name, o.value, 1);
        }
        const bool up = SDL_Init(SDL_INIT_VIDEO) == 0;
        for (const Override& o : overrides) {
            if (o.had)
                setenv(o.name, o.saved.c_str(), 1);
            else
                unsetenv(o.name);
        }
        return up;
    }

    static DisplayInfo PrimaryDisplay(SDL_Window* window) {
        DisplayInfo display;
        const std::string resources = X11ResourceText(window);
        display.desktopFactor =
            DesktopScale::Requested(std::getenv("GDK_SCALE"), std::getenv("QT_SCALE_FACTOR"), resources.c_str());
        display.forcedFactor = DesktopScale::Forced(std::getenv("TAVO_SCALE"));
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            display.usableWidth = usable.w;
            display.usableHeight = usable.h;
        }
        // The smaller of the two densities, so that a display with odd pixels is not overscaled.
        float horizontal = 0, vertical = 0;
        if (SDL_GetDisplayDPI(0, nullptr, &horizontal, &vertical) == 0) display.dpi = SDL_min(horizontal, vertical);
        return display;
    }

    // For a window surface of another pixel format: the frame, scaled, as a surface that SDL
    // converts while blitting. Made again only when the frame buffer itself changes.
    SDL_Surface* FrameSurface(const PixelImage& frame) {
        const PixelImage* source = &frame;
        const DisplayScale& scale = placement_.scale;
        if (scale.Factor() > 1) {
            scaled_.width = scale.ToWindow(frame.width);
            scaled_.height = scale.ToWindow(frame.height);
            scaled_.pixels.resize(static_cast<std::size_t>(scaled_.width) * scaled_.height);
            scale.CopyScaled(frame, scaled_.pixels.data(), scaled_.width, scaled_.height, scaled_.width * 4u);
            source = &scaled_;
        }
        void* pixels = const_cast<std::uint32_t*>(source->pixels.data());
        if (!frameSurface_ || frameSurface_->pixels != pixels || frameSurface_->w != source->width ||
            frameSurface_->h != source->height) {
            if (frameSurface_) SDL_FreeSurface(frameSurface_);
            frameSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, source->width, source->height, 32,
                                                               source->width * 4, SDL_PIXELFORMAT_RGB888);
        }
        return frameSurface_;
    }

    void FitToWindow() {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        placement_ = FramePlacement::Fit(fullScreen_, windowed_, width, height, clientWidth_, clientHeight_);
    }

    // Moves that arrive faster than they are handled collapse to the latest one.
    static void LatestMotion(SDL_Event& motion) {
        SDL_Event next;
        while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
               next.type == SDL_MOUSEMOTION) {
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
            motion.motion.x = next.motion.x;
            motion.motion.y = next.motion.y;
        }
    }

    void FollowWindow(const SDL_WindowEvent& e) {
        if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            FitToWindow();
            // SDL makes a new surface for the new size, which may reuse the old one's address.
            blackened_ = nullptr;
        }
        // The screen may have dropped any of the window's pixels: the next present sends all of them.
        if (e.event == SDL_WINDOWEVENT_EXPOSED || e.event == SDL_WINDOWEVENT_SIZE_CHANGED) exposed_ = true;
    }

    // The keys SDL knows to be down (it learns of modifiers at the focus), and those the X
    // server holds.
    std::vector<SDL_Scancode> KeysHeld() const {
        std::vector<SDL_Scancode> held = X11KeysHeld(window_);
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        for (int code = 0; code < count; ++code)
            if (state[code]) held.push_back(static_cast<SDL_Scancode>(code));
        return held;
    }

    SDL_Window* window_ = nullptr;
    std::optional<X11EventWait> x11Wait_;
    // The factor in a window, and the one in use now with the frame's place in the window.
    DisplayScale windowed_;
    FramePlacement placement_;
    SdlEventTranslator translator_{[this] { return KeysHeld(); }};
    int clientWidth_ = 0, clientHeight_ = 0;
    bool fullScreen_ = false;
    SDL_Surface* blackened_ = nullptr;
    int blackenedWidth_ = 0, blackenedHeight_ = 0;
    bool exposed_ = false;
    PixelImage scaled_;
    SDL_Surface* frameSurface_ = nullptr;
    SDL_Cursor* cursors_[2] = {nullptr, nullptr};
    bool videoUp_ = false;
    bool haveDisplay_ = false;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace tk
