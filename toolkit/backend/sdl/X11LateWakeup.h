#pragma once

namespace tk {

// SDL 2.26 wakes its own event wait by sending an event to the window over a second X
// connection. A wake-up still in flight when the window is destroyed comes back as BadWindow,
// and Xlib's default handler ends the process with status 1, so a quit could fail at random.
// From this call on, that one error is ignored; every other X error goes to the handler that
// was in place before.
void IgnoreLateWakeupErrors();

}  // namespace tk
