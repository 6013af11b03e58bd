#include "app/HelpViewer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <sstream>

#include "toolkit/Application.h"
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

bool ReadAll(int fd, void* data, std::size_t size) {
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

struct Started {
    // A handle on the process, -1 when none was had.
    int handle = -1;
    pid_t id = 0;
};

// Starts the viewer on the path and returns its process.
// Two forks: the viewer is adopted by init, so it neither blocks us nor lingers as a zombie.
// The middle process stays until the handle is taken, so the viewer's process number cannot
// pass to another process before that, even if the viewer ends at once.
Started Spawn(const std::string& viewer, const std::string& path) {
    // The path is one argument of its own: no shell ever reads it.
    std::string arg0 = viewer, arg1 = path;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    int up[2], down[2];
    if (pipe2(up, O_CLOEXEC) != 0) return {};
    if (pipe2(down, O_CLOEXEC) != 0) {
        close(up[0]);
        close(up[1]);
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        // The ends that belong to the program: kept open here, the wait below would never end.
        close(up[0]);
        close(down[1]);
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            closefrom(3);
            execv(argv[0], argv);
            _exit(127);
        }
        if (write(up[1], &grandchild, sizeof grandchild) == sizeof grandchild) {
            char released;
            // Returns when the program closes its end.
            while (read(down[0], &released, 1) < 0 && errno == EINTR) {
            }
        }
        _exit(0);
    }
    close(up[1]);
    close(down[0]);
    Started started;
    if (child > 0 && ReadAll(up[0], &started.id, sizeof started.id) && started.id > 0)
        started.handle = static_cast<int>(syscall(SYS_pidfd_open, started.id, 0));
    close(up[0]);
    close(down[1]);
    if (child > 0) waitpid(child, nullptr, 0);
    return started;
}

}  // namespace

// The viewer's process as Spawn started it: the handle stays valid after the process ends; it is
// -1 where the system gives none, so that each request starts a viewer. The process number names
// its windows.
struct HelpViewer::Viewer {
    explicit Viewer(Started s) : process(s) {}
    ~Viewer() {
        if (process.handle >= 0) close(process.handle);
    }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;
    Started process;
};

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

bool HelpViewer::Running() const {
    if (!viewer_ || viewer_->process.handle < 0) return false;
    // The handle becomes readable when the process ends.
    pollfd ended{viewer_->process.handle, POLLIN, 0};
    return poll(&ended, 1, 0) == 0;
}

void HelpViewer::Open(const std::string& chmPath, const std::string& htmlPath) {
    // A second viewer beside the open one would only be in the way; the open one may be hidden
    // behind other windows, though.
    if (Running()) {
        if (tk::Application) tk::Application->RaiseWindowOf(viewer_->process.id);
        return;
    }
    viewer_.reset();
    std::string program = FindOnPath({"xchm", "kchmviewer"}), file = chmPath;
    // Most desktops have no CHM viewer but a browser, which shows the pages themselves.
    if (program.empty() && access(htmlPath.c_str(), R_OK) == 0) {
        program = FindOnPath({"xdg-open", "sensible-browser", "x-www-browser"});
        file = htmlPath;
    }
    if (!program.empty()) {
        viewer_ = std::make_unique<Viewer>(Spawn(program, file));
        return;
    }
    throw tk::Exception("显示帮助需要 CHM 帮助查看程序或网页浏览器，请安装 xchm");
}
