/*
 * Puts in an X error handler that drops BadWindow replies to SendEvent and passes every other
 * error to the handler that was there before.
 */
#include "toolkit/backend/sdl/X11LateWakeup.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace tk {
namespace {

XErrorHandler previous = nullptr;

int IgnoreSendToGoneWindow(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previous ? previous(display, error) : 0;
}

}  // namespace

void IgnoreLateWakeupErrors() {
    const XErrorHandler old = XSetErrorHandler(IgnoreSendToGoneWindow);
    // Without this check, a second call would store the filter as its own predecessor, and it
    // would call itself forever.
    if (old != IgnoreSendToGoneWindow) previous = old;
}

}  // namespace tk
