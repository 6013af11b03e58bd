// Prints the cursor the X server shows at the pointer: its size, hot spot and a digest of its
// pixels, "WxH+X+Y-DIGEST".
//
//   cursor_probe          the cursor shown now
//   cursor_probe SHAPE    the cursor font's SHAPE (left_ptr or hand2), as a window of its own
//                         under the pointer shows it; the window is gone when the probe ends
#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

void PrintShown(Display* display) {
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) {
        std::printf("none\n");
        return;
    }
    // FNV-1a over the ARGB pixels, which XFixes hands over one to a long.
    std::uint64_t digest = 1469598103934665603ull;
    for (std::size_t i = 0; i < std::size_t(image->width) * image->height; ++i) {
        digest ^= std::uint32_t(image->pixels[i]);
        digest *= 1099511628211ull;
    }
    std::printf("%ux%u+%u+%u-%016llx\n", unsigned(image->width), unsigned(image->height), unsigned(image->xhot),
                unsigned(image->yhot), static_cast<unsigned long long>(digest));
    XFree(image);
}

// Maps a small window with the shape's cursor under the pointer and waits until it is mapped:
// from then on the server shows its cursor.
Window ShowShape(Display* display, unsigned shape) {
    const Window root = DefaultRootWindow(display);
    Window rootHit, child;
    int x, y, wx, wy;
    unsigned mask;
    XQueryPointer(display, root, &rootHit, &child, &x, &y, &wx, &wy, &mask);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.cursor = XCreateFontCursor(display, shape);
    attributes.event_mask = StructureNotifyMask;
    const Window window = XCreateWindow(display, root, x - 16, y - 16, 32, 32, 0, CopyFromParent, InputOutput,
                                        CopyFromParent, CWOverrideRedirect | CWCursor | CWEventMask, &attributes);
    XMapWindow(display, window);
    XEvent event;
    do XWindowEvent(display, window, StructureNotifyMask, &event);
    while (event.type != MapNotify);
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cursor_probe: no display\n");
        return 1;
    }
    int eventBase, errorBase;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "cursor_probe: the server has no XFIXES\n");
        return 1;
    }
    if (argc == 2) {
        const struct {
            const char* name;
            unsigned shape;
        } kShapes[] = {{"left_ptr", XC_left_ptr}, {"hand2", XC_hand2}};
        const auto* shape = std::find_if(std::begin(kShapes), std::end(kShapes),
                                         [&](const auto& s) { return std::strcmp(s.name, argv[1]) == 0; });
        if (shape == std::end(kShapes)) {
            std::fprintf(stderr, "cursor_probe: unknown shape %s (left_ptr, hand2)\n", argv[1]);
            return 2;
        }
        const Window window = ShowShape(display, shape->shape);
        PrintShown(display);
        XDestroyWindow(display, window);
    } else {
        PrintShown(display);
    }
    XCloseDisplay(display);
    return 0;
}
