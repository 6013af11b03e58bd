// Times a program's start from outside, on a running X server: from spawning the executable
// to the first frame on screen, then the peak resident memory of the whole run.
//
//   tavo_first_frame PROGRAM [SESSION]
//
// The server's root must be black (Xvfb -br) and the program's window is the first mapped
// window whose class or instance name is the executable's file name (SDL and Qt both name
// their windows so). Until the program presents a frame its window shows the black root,
// so the first frame has arrived when the window's bottom row holds a pixel that is not black:
// the bottom row is the last one a frame copy writes. SESSION, when given, runs through the
// shell with WID (the window's id) and APP_PID (the program's process id) exported, and should
// end the program, for instance with a click on its quit button; without it the program is
// asked to quit with SIGTERM.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

constexpr double kGiveUpSeconds = 10.0;

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool IsNamed(Display* d, Window w, const char* name) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    const bool match = (hint.res_class && strcasecmp(hint.res_class, name) == 0) ||
                       (hint.res_name && strcasecmp(hint.res_name, name) == 0);
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return match;
}

// Waits for the map notification of the program's window; 0 when none comes in time.
Window AwaitMapped(Display* d, const char* name, double deadline) {
    while (Now() < deadline) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && IsNamed(d, e.xmap.window, name)) return e.xmap.window;
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, 5);
    }
    return 0;
}

bool BottomRowDrawn(Display* d, Window w) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a) || a.width <= 0 || a.height <= 0) return false;
    XImage* row = XGetImage(d, w, 0, a.height - 1, unsigned(a.width), 1, AllPlanes, ZPixmap);
    if (!row) return false;
    bool drawn = false;
    for (int x = 0; x < a.width && !drawn; ++x) drawn = (XGetPixel(row, x, 0) & 0xFFFFFF) != 0;
    XDestroyImage(row);
    return drawn;
}

// Ends the child if it is still running at the deadline; returns its resource use.
rusage Reap(pid_t child, double deadline, int& status) {
    rusage use{};
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &use);
        if (done == child) return use;
        if (Now() > deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &use);
            return use;
        }
        usleep(2000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [SESSION]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    char* childArgv[] = {argv[1], nullptr};
    pid_t child = 0;
    const double start = Now();
    if (posix_spawn(&child, argv[1], nullptr, nullptr, childArgv, environ) != 0) {
        std::perror("posix_spawn");
        return 2;
    }
    const double deadline = start + kGiveUpSeconds;
    const char* slash = std::strrchr(argv[1], '/');
    const Window w = AwaitMapped(d, slash ? slash + 1 : argv[1], deadline);
    bool drawn = false;
    while (w && !(drawn = BottomRowDrawn(d, w)) && Now() < deadline) usleep(250);
    const double firstFrame = Now() - start;

    if (drawn && argc > 2) {
        const std::string session =
            "export WID=" + std::to_string(w) + " APP_PID=" + std::to_string(child) + "; " + argv[2];
        if (std::system(session.c_str()) != 0) std::fprintf(stderr, "the session failed\n");
    } else {
        kill(child, SIGTERM);
    }
    int status = 0;
    const rusage use = Reap(child, Now() + kGiveUpSeconds, status);
    XCloseDisplay(d);
    if (!drawn) {
        std::fprintf(stderr, "no frame within %.0f s\n", kGiveUpSeconds);
        return 1;
    }
    std::printf("first_frame_ms %.1f\npeak_rss_kb %ld\nexit %d\n", firstFrame * 1e3, use.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
