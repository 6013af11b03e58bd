#include "app/HelpViewer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <sstream>

#include "toolkit/codecs/Errors.h"

namespace {

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// The first of the programs found on PATH, in the order given.
std::string FindOnPath(std::initializer_list<const char*> programs) {
    const char* env = std::getenv("PATH");
    const std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
    for (const char* program : programs) {
        std::stringstream dirs(path);
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            if (dir.empty()) continue;
            const std::string candidate = dir + "/" + program;
            if (IsExecutable(candidate)) return candidate;
        }
    }
    return {};
}

void Spawn(const std::string& viewer, const std::string& path);

}  // namespace

std::string FindHelpViewer() { return FindOnPath({"xchm", "kchmviewer"}); }

void OpenHelpFile(const std::string& chmPath, const std::string& htmlPath) {
    if (const std::string viewer = FindHelpViewer(); !viewer.empty()) return Spawn(viewer, chmPath);
    // Most desktops have no CHM viewer but a browser, which shows the pages themselves.
    const std::string browser = FindOnPath({"xdg-open", "sensible-browser", "x-www-browser"});
    if (!browser.empty() && access(htmlPath.c_str(), R_OK) == 0) return Spawn(browser, htmlPath);
    throw tk::Exception("显示帮助需要 CHM 帮助查看程序或网页浏览器，请安装 xchm");
}

namespace {

void Spawn(const std::string& viewer, const std::string& path) {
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

}  // namespace
