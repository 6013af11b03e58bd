#include "toolkit/FileStamp.h"

#include <ctime>

#include <sys/stat.h>

namespace tk {
namespace {

constexpr std::int64_t kNanoseconds = 1'000'000'000;
// Longer than the time step of any file system the program's pictures live on.
constexpr std::int64_t kSettledAfter = 2 * kNanoseconds;

std::int64_t Nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * kNanoseconds + t.tv_nsec; }

}  // namespace

std::optional<FileStamp> FileStamp::Of(const std::string& path, const std::optional<FileStamp>& earlier) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    FileStamp stamp;
    stamp.device_ = std::uint64_t(status.st_dev);
    stamp.inode_ = std::uint64_t(status.st_ino);
    stamp.size_ = std::int64_t(status.st_size);
    stamp.modified_ = Nanoseconds(status.st_mtim);
    stamp.changed_ = Nanoseconds(status.st_ctim);
    if (earlier && earlier->settled_ && stamp == *earlier) {
        stamp.settled_ = true;
        return stamp;
    }
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A write after this stamp gives the file a later time than one this old.
    stamp.settled_ = stamp.modified_ + kSettledAfter <= Nanoseconds(now);
    return stamp;
}

}  // namespace tk
