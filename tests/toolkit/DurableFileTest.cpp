// The durable write: the file always holds the old contents or all of the new, never a part,
// whether the write fails, runs while others read, or is killed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "tests/support/ScratchFolder.h"
#include "toolkit/DurableFile.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary, embedded NULs included; a file that cannot be opened reads as an
// empty string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Used to show that no temporary or partial file remains in the folder. Directory order is
// unspecified, so only lists of one name are compared.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(DurableFile, WritesAndReplacesLeavingNothingElseBehind) {
    ScratchFolder folder;
    const fs::path file = folder / "record.txt";
    tk::WriteFileDurably(file, "first");
    EXPECT_EQ(Read(file), "first");
    // The length 17 is given so that the NUL and the text after it are written too.
    tk::WriteFileDurably(file, std::string("second\0with a NUL", 17));
    EXPECT_EQ(Read(file), std::string("second\0with a NUL", 17));
    tk::WriteFileDurably(file, "");
    EXPECT_EQ(Read(file), "");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"record.txt"});
}

// The file size limit makes the write itself fail part of the way through.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // test process.
        signal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    // Restores the limit and the old handler, so later writes and tests are not capped.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, signal_);
    }

private:
    rlimit old_{};
    sighandler_t signal_;
};

TEST(DurableFile, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    ScratchFolder folder;
    const fs::path file = folder / "record.txt";
    tk::WriteFileDurably(file, "the old record");
    try {
        // The limit lives inside the try, so it is lifted before the checks after the catch. The
        // 100000 bytes far exceed the 4096 allowed.
        const FileSizeLimit limit(4096);
        tk::WriteFileDurably(file, std::string(100000, 'n'));
        ADD_FAILURE() << "a write past the limit went through";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::file_too_large) << e.what();
    }
    EXPECT_EQ(Read(file), "the old record");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"record.txt"}) << "the new file is removed";
}

TEST(DurableFile, AFileThatCannotBePutInPlaceChangesNothing) {
    ScratchFolder folder;
    // The parent folder does not exist, so nothing can be created or put in place.
    EXPECT_THROW(tk::WriteFileDurably(folder / "missing" / "record.txt", "x"), std::system_error);
    EXPECT_TRUE(Names(folder.path()).empty());

    fs::create_directory(folder / "taken");
    std::ofstream(folder / "taken" / "inside") << "kept";
    // The target is a non-empty directory, which the new file cannot replace.
    EXPECT_THROW(tk::WriteFileDurably(folder / "taken", "x"), std::system_error);
    EXPECT_EQ(Read(folder / "taken" / "inside"), "kept");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"taken"});
}

// A writer in another process replaces the file again and again while this one reads it, then
// is killed wherever it is: every read and the file left are one whole version.
TEST(DurableFile, ReadersAndAKillNeverSeeAPart) {
    ScratchFolder folder;
    const fs::path file = folder / "record.txt";
    // Each version is 1 MiB, so a write takes long enough for reads to fall during one.
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
    tk::WriteFileDurably(file, versions[0]);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        try {
            // The child alternates the two versions forever. It ends only by the kill or by _exit
            // on an error, which skips the test framework's exit handling in the child.
            for (int n = 1;; ++n) tk::WriteFileDurably(file, versions[n % 2]);
        } catch (...) {
            _exit(1);
        }
    }
    int changes = 0, status = 0;
    std::string last = versions[0];
    // Stops after 20 observed changes of version, which proves the writer really replaced the file
    // while reads ran.
    while (changes < 20) {
        const std::string seen = Read(file);
        if (seen != versions[0] && seen != versions[1]) {
            kill(writer, SIGKILL);
            waitpid(writer, &status, 0);
            FAIL() << "read " << seen.size() << " bytes that are neither version";
        }
        changes += seen != last;
        last = seen;
        // WNOHANG detects a writer that exited early without blocking the reads.
        if (waitpid(writer, &status, WNOHANG) == writer) FAIL() << "the writer stopped: " << status;
    }
    kill(writer, SIGKILL);
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    // The kill may land anywhere inside a write, yet the file must still hold one whole version.
    const std::string left = Read(file);
    EXPECT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes left";
}

}  // namespace
