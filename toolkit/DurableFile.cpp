#include "toolkit/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace tk {

namespace {

[[noreturn]] void Throw(int error, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Closes and removes the new file unless it was renamed into place.
struct NewFile {
    std::filesystem::path path;
    int fd = -1;
    bool placed = false;
    ~NewFile() {
        if (fd >= 0) ::close(fd);
        if (!placed && !path.empty()) ::unlink(path.c_str());
    }
};

// A name of its own in the folder of target, hidden, so that no reader takes it for the file.
void Create(NewFile& file, const std::filesystem::path& target) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string stem = "." + target.filename().string() + ".new-" + std::to_string(::getpid()) + "-";
    for (int n = 0; n < 1000; ++n) {
        const std::filesystem::path candidate = folder / (stem + std::to_string(n));
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file.path = candidate;
            file.fd = fd;
            return;
        }
        if (errno != EEXIST) Throw(errno, "cannot create a file beside", target);
    }
    Throw(EEXIST, "no free name for a file beside", target);
}

// The rename is kept only once the folder's entry is on the disk too. A file system that cannot
// flush a folder says so with EINVAL, and there the rename is as safe as it gets.
void FlushFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Throw(errno, "cannot open the folder of", target);
    const int flushed = ::fsync(fd), error = errno;
    ::close(fd);
    if (flushed != 0 && error != EINVAL) Throw(error, "cannot flush the folder of", target);
}

}  // namespace

void WriteFileDurably(const std::filesystem::path& path, std::string_view contents) {
    NewFile file;
    Create(file, path);
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t n = ::write(file.fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Throw(n < 0 ? errno : EIO, "cannot write", file.path);
        written += std::size_t(n);
    }
    if (::fsync(file.fd) != 0) Throw(errno, "cannot flush", file.path);
    const int closed = ::close(file.fd);
    file.fd = -1;
    if (closed != 0) Throw(errno, "cannot close", file.path);
    if (::rename(file.path.c_str(), path.c_str()) != 0) Throw(errno, "cannot rename into place", path);
    file.placed = true;
    FlushFolder(path);
}

}  // namespace tk
