#include "app/HelpViewer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "toolkit/codecs/Errors.h"

namespace {

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

}  // namespace

std::string FindHelpViewer() {
    const char* env = std::getenv("PATH");
    const std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
    for (const char* viewer : {"xchm", "kchmviewer", "xdg-open"}) {
        std::stringstream dirs(path);
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            if (dir.empty()) continue;
            const std::string candidate = dir + "/" + viewer;
            if (IsExecutable(candidate)) return candidate;
        }
    }
    return {};
}

void OpenHelpFile(const std::string& path) {
    const std::string viewer = FindHelpViewer();
    if (viewer.empty()) throw tk::Exception("显示帮助需要 CHM 帮助查看程序，请安装 xchm");
    // The path is one argument of its own: no shell ever reads it.
    std::string arg0 = viewer, arg1 = path;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    // Two forks: the viewer is adopted by init, so it neither blocks us nor lingers as a zombie.
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        if (fork() == 0) {
            closefrom(3);
            execv(argv[0], argv);
            _exit(127);
        }
        _exit(0);
    }
    if (child > 0) waitpid(child, nullptr, 0);
}
