#pragma once

namespace tk {
class TApplication;
}

// Builds the lesson on the browser backend with the baked text and shows its first frame;
// nullptr when the page has no canvas for it.
tk::TApplication* OpenLesson();
