#include "toolkit/backend/sdl/BoxChildTie.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace tk {
namespace {

volatile sig_atomic_t g_tied = 0;
pid_t g_parent = 0;

// Runs in the new child right after fork, where only async-signal-safe calls belong.
void TieChild() {
    if (!g_tied) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the tie was made.
    if (getppid() != g_parent) _exit(1);
}

}  // namespace

BoxChildTie::BoxChildTie() {
    static const bool hooked = pthread_atfork(nullptr, nullptr, TieChild) == 0;
    (void)hooked;
    g_parent = getpid();
    g_tied = 1;
}

BoxChildTie::~BoxChildTie() { g_tied = 0; }

}  // namespace tk
