/*
 * Tests tk::ReadFileBytes. A file is read whole, including an empty one, while missing paths,
 * directories, an empty path, a device, a FIFO and an unreadable file must each raise EFOpenError
 * with the message "Cannot open file " followed by the path. The fixture gives each test a fresh
 * folder named after the process id and test name, deleted in both SetUp and TearDown. Write puts
 * bytes into that folder and returns the path to pass on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace {

namespace fs = std::filesystem;

class ReadFileBytesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and separate tests from sharing a
        // folder; remove_all clears anything left by an earlier run.
        folder_ = fs::temp_directory_path() /
                  ("tavo-read-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = folder_ / name;
        // The stream closes when Write returns, so the bytes are on disk before the path is used.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    static void ExpectCannotOpen(const std::string& path) {
        try {
            tk::ReadFileBytes(path);
            ADD_FAILURE() << "read " << path;
        } catch (const tk::EFOpenError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
        }
    }

    fs::path folder_;
};

TEST_F(ReadFileBytesTest, ReadsWholeFile) {
    // Larger than one read and with every byte value, zeros included.
    std::vector<std::uint8_t> bytes(300 * 1024 + 7);
    // Since 7 is odd, i * 7 cycles through all 256 byte values.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    const tk::FileBytes read = tk::ReadFileBytes(Write("picture.bmp", bytes));
    EXPECT_EQ(std::vector<std::uint8_t>(read.begin(), read.end()), bytes);
}

TEST_F(ReadFileBytesTest, EmptyFileGivesNoBytes) {
    EXPECT_TRUE(tk::ReadFileBytes(Write("empty.jpg", {})).empty());
}

TEST_F(ReadFileBytesTest, RefusesWhatIsNotAReadableFile) {
    ExpectCannotOpen((folder_ / "missing.jpg").string());
    // The parent folder is missing as well as the file.
    ExpectCannotOpen((folder_ / "missing" / "back.jpg").string());
    ExpectCannotOpen(folder_.string());
    ExpectCannotOpen("");
    ExpectCannotOpen("/dev/null");
}

TEST_F(ReadFileBytesTest, RefusesFifoWithoutWaitingForAWriter) {
    const std::string path = (folder_ / "pipe.bmp").string();
    // A plain blocking open for reading would wait here for a writer, so the test hangs unless the
    // FIFO is refused without one.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ExpectCannotOpen(path);
}

TEST_F(ReadFileBytesTest, RefusesUnreadableFile) {
    const std::string path = Write("secret.bmp", {1, 2, 3});
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    if (::geteuid() != 0) {
        ExpectCannotOpen(path);
        return;
    }
    // Root reads files whatever their mode, so the read is tried from a child that has become
    // an unprivileged user; it reports through its exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped first because after setuid the process can no longer change it.
        // Exit code 2 makes the parent skip the test, and _exit skips the inherited exit handlers.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        try {
            tk::ReadFileBytes(path);
        } catch (const tk::EFOpenError& error) {
            ::_exit(std::string(error.what()) == "Cannot open file " + path ? 0 : 3);
        }
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot drop to an unprivileged user";
    // Code 0 means the expected error arrived; the failure text names codes 3 and 4.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: wrong message, 4: the file was read";
}

}  // namespace
