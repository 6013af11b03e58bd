#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tk {

// What tells one state of a file from another without reading it: its identity on the disk, its
// size and its change times. Two equal stamps mean the same content only when the file had
// already settled when the first was taken, because a file system keeps its times to a coarse
// step and a write within that step could leave them as they were.
class FileStamp {
public:
    // The stamp of the regular file at path, or nothing when there is none. A file that still
    // has an earlier stamp which had settled is settled still, without asking the clock, which
    // costs the browser build more than the file's times.
    static std::optional<FileStamp> Of(const std::string& path, const std::optional<FileStamp>& earlier = {});

    // Whether this stamp, taken before the file was read, vouches for what was read: the file
    // had not changed for a good while, so any later write gives it a later time.
    bool Settled() const { return settled_; }

    bool operator==(const FileStamp& other) const {
        return device_ == other.device_ && inode_ == other.inode_ && size_ == other.size_ &&
               modified_ == other.modified_ && changed_ == other.changed_;
    }

private:
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    std::int64_t size_ = 0;
    std::int64_t modified_ = 0;
    std::int64_t changed_ = 0;
    bool settled_ = false;
};

}  // namespace tk
