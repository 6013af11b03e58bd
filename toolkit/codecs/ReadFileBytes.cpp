#include "toolkit/codecs/ImageCodecs.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/codecs/Errors.h"

namespace tk {
namespace {

// Far above any picture the program reads; a larger file is refused before it is allocated.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
constexpr std::size_t kGrowStep = std::size_t{64} << 10;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileBytes ReadFileBytes(const std::string& path) {
    FileBytes bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

void ReadFileBytes(const std::string& path, FileBytes& bytes) {
    // Checked before opening: opening a FIFO for reading would wait for a writer, and opening a
    // device can have effects of its own.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) throw EFOpenError(path);

    // O_NONBLOCK keeps a FIFO swapped in after the check from blocking the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throw EFOpenError(path);
    const FileDescriptor file(fd);
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
        static_cast<std::uint64_t>(status.st_size) > kMaxFileBytes) {
        throw EFOpenError(path);
    }

    // The file may change size while we read, so read to its end rather than trust st_size,
    // and stop once it passes the cap. The spare byte lets an unchanged file end without
    // regrowing the buffer.
    bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > kMaxFileBytes) throw EFOpenError(path);
            bytes.resize(std::min(kMaxFileBytes + 1, bytes.size() + kGrowStep));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw EFOpenError(path);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > kMaxFileBytes) throw EFOpenError(path);
    bytes.resize(filled);
}

}  // namespace tk
