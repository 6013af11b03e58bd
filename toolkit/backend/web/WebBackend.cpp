#include "toolkit/backend/web/WebBackend.h"

#include <emscripten.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "toolkit/Application.h"

namespace tk {
namespace {

class WebBackend;
WebBackend* g_backend = nullptr;

class WebBackend final : public Backend {
public:
    WebBackend() { g_backend = this; }
    ~WebBackend() override {
        if (g_backend == this) g_backend = nullptr;
    }

    bool OpenWindow(const WindowSpec& request) override {
        return EM_ASM_INT({ return TavoWeb.open($0, $1); }, request.clientWidth, request.clientHeight) != 0;
    }
    bool PollEvent(Event& out) override {
        if (queue_.empty()) return false;
        out = queue_.front();
        queue_.pop_front();
        return true;
    }
    // The page hands every event over as it happens and the program handles it at once, so
    // nothing is ever left to wait for. Only a build with Asyncify keeps the blocking loop, and
    // then waiting gives the page its turn until an event is queued.
    void WaitEvent() override {
#if defined(TAVO_WEB_ASYNCIFY)
        while (queue_.empty()) emscripten_sleep(4);
#endif
    }
    void Present(const PixelImage& frame, const TRect& changed) override {
        const TRect r = Intersect(changed, {0, 0, frame.width, frame.height});
        if (r.Empty()) return;
        EM_ASM({ TavoWeb.present($0, $1, $2, $3, $4, $5); }, frame.pixels.data(), frame.width, r.Left, r.Top,
               r.Right, r.Bottom);
    }
    void SetCursor(TCursor cursor) override { EM_ASM({ TavoWeb.setCursor($0); }, cursor == crHandPoint ? 1 : 0); }
    // alert() is modal for the page, as the desktop's box is for the window.
    bool ShowErrorBox(const std::string&, const std::string& message) override {
        EM_ASM({ alert(UTF8ToString($0)); }, message.c_str());
        return true;
    }
    void SetFullScreen(bool on) override { EM_ASM({ TavoWeb.setFullScreen($0); }, on ? 1 : 0); }
    bool FullScreen() const override { return EM_ASM_INT({ return TavoWeb.fullScreen(); }) != 0; }
    // A page starts no programs: the help opens in a tab of the browser's own.
    bool RaiseWindowOf(int) override { return false; }

    // The page keeps a button for each target over the canvas and a live region.
    bool ServesReaders() const override { return true; }
    // The focused id, then one line a target: id, left, top, right, bottom and name, by tabs.
    void Describe(const std::vector<FocusTarget>& targets, std::uintptr_t focused) override {
        std::string text = std::to_string(focused);
        for (const FocusTarget& t : targets) {
            text += '\n' + std::to_string(t.id);
            for (const int v : {t.bounds.Left, t.bounds.Top, t.bounds.Right, t.bounds.Bottom})
                text += '\t' + std::to_string(v);
            text += '\t' + t.name;
        }
        EM_ASM({ TavoWeb.describe(UTF8ToString($0)); }, text.c_str());
    }
    void Announce(const std::string& text) override {
        EM_ASM({ TavoWeb.announce(UTF8ToString($0)); }, text.c_str());
    }

    void Push(const Event& e) { queue_.push_back(e); }

private:
    std::deque<Event> queue_;
};

TKey KeyNamed(const char* name) {
    static constexpr struct {
        const char* name;
        TKey key;
    } kKeys[] = {{"Tab", kTab},   {"Enter", kEnter},    {" ", kSpace},    {"Escape", kEscape},
                 {"ArrowLeft", kLeft}, {"ArrowRight", kRight}, {"ArrowUp", kUp}, {"ArrowDown", kDown},
                 {"F1", kF1},     {"F2", kF2},          {"F3", kF3},      {"F4", kF4},
                 {"F11", kF11},   {"q", kQ},            {"Q", kQ}};
    for (const auto& k : kKeys)
        if (std::strcmp(name, k.name) == 0) return k.key;
    return kOther;
}

TShiftState ShiftOf(int shift, int ctrl, int alt) {
    return (shift ? ssShift : 0) | (ctrl ? ssCtrl : 0) | (alt ? ssAlt : 0);
}

}  // namespace
}  // namespace tk

using namespace tk;

// The page's pointer events, in the lesson's pixels: kind 0 move, 1 press, 2 release, 3 leave,
// 4 the held press cancelled; button as the DOM numbers it (0 left, 1 middle, 2 right); the
// modifier keys held with it; pointer 0 a mouse, 1 a finger, 2 a pen.
extern "C" EMSCRIPTEN_KEEPALIVE void tavo_web_pointer(int kind, int x, int y, int button, int shift, int ctrl,
                                                      int alt, int pointer) {
    if (!g_backend) return;
    static constexpr Event::Type kTypes[] = {Event::Type::MouseMove, Event::Type::MouseDown, Event::Type::MouseUp,
                                             Event::Type::MouseLeave, Event::Type::MouseCancel};
    if (kind < 0 || kind > 4) return;
    Event e{kTypes[kind], x, y};
    e.button = button == 2 ? mbRight : button == 1 ? mbMiddle : mbLeft;
    e.shift = ShiftOf(shift, ctrl, alt);
    e.pointer = pointer == 1 ? pkTouch : pointer == 2 ? pkPen : pkMouse;
    g_backend->Push(e);
}

// A key going down or up, by its DOM name; returns 1 when the lesson uses it, so that the page
// keeps it from the browser, and 0 for every other key, which the browser keeps. The release
// matters too: a button pressed by key acts when its key comes up.
extern "C" EMSCRIPTEN_KEEPALIVE int tavo_web_key(const char* name, int shift, int ctrl, int alt, int repeat, int up) {
    if (!g_backend) return 0;
    const TKey key = KeyNamed(name);
    Event e{up ? Event::Type::KeyUp : Event::Type::KeyDown};
    e.key = key;
    e.shift = ShiftOf(shift, ctrl, alt);
    e.repeat = repeat != 0;
    g_backend->Push(e);
    return Application->UsesKey(key, e.shift) ? 1 : 0;
}

// The page's own element for a focus target took the focus (Tab from the browser, a screen
// reader, a script): the lesson's ring goes there.
extern "C" EMSCRIPTEN_KEEPALIVE void tavo_web_focus(std::uintptr_t target) {
    if (!g_backend) return;
    Event e{Event::Type::Focus};
    e.target = target;
    g_backend->Push(e);
}

extern "C" EMSCRIPTEN_KEEPALIVE void tavo_web_expose() {
    if (g_backend) g_backend->Push({Event::Type::Expose});
}

namespace tk {
std::unique_ptr<Backend> CreateWebBackend() { return std::make_unique<WebBackend>(); }
}  // namespace tk
