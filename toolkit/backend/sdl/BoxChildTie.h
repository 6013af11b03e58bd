#pragma once

namespace tk {

// SDL shows its error box from a child process that it forks, and waits for that child. While
// one of these lives, a child forked from this process is tied to it: when a signal ends the
// program, the kernel ends the box too, instead of leaving it on the screen.
class BoxChildTie {
public:
    BoxChildTie();
    ~BoxChildTie();
    BoxChildTie(const BoxChildTie&) = delete;
    BoxChildTie& operator=(const BoxChildTie&) = delete;
};

}  // namespace tk
