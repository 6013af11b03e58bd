#include "toolkit/backend/sdl/X11RaiseWindows.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace tk {
namespace {

// The parent of a process from /proc, 0 when it cannot be read.
int ParentOf(int process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // The name in parentheses may hold spaces; the state and the parent follow its last ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos || line.size() < close + 4) return 0;
    try {
        return std::stoi(line.substr(close + 4));
    } catch (...) {
        return 0;
    }
}

// The process and every process beneath it: a viewer started through a launcher shows its
// windows from a child.
std::set<int> FamilyOf(int process) {
    std::set<int> family{process};
    std::vector<std::pair<int, int>> parents;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int id = std::stoi(name);
        parents.emplace_back(id, ParentOf(id));
    }
    // Process numbers are reused out of order, so the tree is walked until it stops growing.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [id, parent] : parents)
            if (family.count(parent) && family.insert(id).second) grown = true;
    }
    return family;
}

// A window's 32-bit property as a list; empty when it is missing.
std::vector<unsigned long> Cardinals(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (actualType == type && format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

// The top-level client windows: the window manager's list where one runs, else the root's
// children, which are the clients themselves.
std::vector<Window> TopLevels(Display* display, Window root) {
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", True);
    if (clientList != None) {
        const std::vector<unsigned long> clients = Cardinals(display, root, clientList, XA_WINDOW);
        if (!clients.empty()) return {clients.begin(), clients.end()};
    }
    Window rootBack = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> windows;
    if (XQueryTree(display, root, &rootBack, &parent, &children, &count) && children) {
        windows.assign(children, children + count);
        XFree(children);
    }
    return windows;
}

void Activate(Display* display, Window root, Window window, Atom activeWindow) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = activeWindow;
    request.xclient.format = 32;
    // Sent on the learner's word, as a task bar does: the window manager grants it.
    request.xclient.data.l[0] = 2;
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

// A window may close while it is looked at; its errors must not reach SDL's handler, which
// ends the program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool RaiseX11WindowsOf(SDL_Window* window, int process) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (process <= 0 || !window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) return false;
    const std::set<int> family = FamilyOf(process);
    XSync(display, False);
    const auto previousHandler = XSetErrorHandler(IgnoreError);
    const Atom activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
    bool raised = false;
    for (Window candidate : TopLevels(display, root)) {
        const std::vector<unsigned long> pid = Cardinals(display, candidate, pidAtom, XA_CARDINAL);
        if (pid.empty() || !family.count(static_cast<int>(pid[0]))) continue;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, candidate, &attributes) || attributes.c_class != InputOutput) continue;
        if (activeWindow != None) Activate(display, root, candidate, activeWindow);
        XRaiseWindow(display, candidate);
        raised = true;
    }
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    return raised;
}

}  // namespace tk
