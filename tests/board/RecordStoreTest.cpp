// Where the desktop keeps the record and writes its exports, in a scratch home.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "board/FileRecordStorage.h"
#include "board/RecordCsv.h"
#include "board/RecordStore.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes, with no newline translation. A missing file reads as an empty
// string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Store : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed time zone (UTC+8 in POSIX form) makes local time names the same on any machine.
        // tzset makes it take effect.
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    // 13 December 2026, 12:00:00 in the time zone above.
    static constexpr std::time_t kNoon = 1797134400;

    ScratchFolder home;
    // The second field is the data folder, as the test below shows. Left empty, the store falls
    // back to a folder under home.
    tk::UserEnvironment env{home.path().string(), "", ""};
    RecordStore store{env};

    // One pair that was wrong once and then done: a record that differs from an empty one.
    PracticeRecord Some() const {
        PracticeRecord r;
        r.NoteWrong(10, 12);
        r.NoteDone(10, 12, LocalTimeText(kNoon));
        return r;
    }
};

TEST_F(Store, TheRecordLivesInTheDataFolderAndSurvivesARestart) {
    EXPECT_EQ(store.RecordPath(), home / ".local/share/tavo/record.txt");
    EXPECT_EQ(RecordStore({home.path().string(), (home / "data").string(), ""}).RecordPath(),
              home / "data/tavo/record.txt");

    // With no file yet, loading gives an empty record and no message.
    const RecordStore::Loaded none = store.Load(kNoon);
    EXPECT_EQ(none.Record, PracticeRecord{});
    EXPECT_EQ(none.Message, "") << "no record yet is no fault";

    store.Save(Some());
    // A new store over the same environment reads back what the first one saved.
    const RecordStore::Loaded again = RecordStore(env).Load(kNoon);
    EXPECT_EQ(again.Record, Some());
    EXPECT_EQ(again.Message, "");
    // The file holds exactly Serialise's output.
    EXPECT_EQ(Read(store.RecordPath()), Some().Serialise());
}

TEST_F(Store, ADamagedOrForeignFileIsSetAsideWithAMessage) {
    fs::create_directories(store.RecordPath().parent_path());
    // The first 30 bytes of a real record: a file cut short.
    const std::string damaged = Some().Serialise().substr(0, 30);
    std::ofstream(store.RecordPath()) << damaged;
    const RecordStore::Loaded first = store.Load(kNoon);
    EXPECT_EQ(first.Record, PracticeRecord{});
    EXPECT_NE(first.Message.find("不完整"), std::string::npos) << first.Message;
    EXPECT_NE(first.Message.find(first.SetAside.string()), std::string::npos) << first.Message;
    // The set-aside name adds ".bad-" plus the load time in local time, next to the record.
    EXPECT_EQ(first.SetAside, store.RecordPath().parent_path() / "record.txt.bad-20261213-120000");
    EXPECT_EQ(Read(first.SetAside), damaged) << "kept as it was";
    // The damaged file is moved, not copied, which leaves the record's path free.
    EXPECT_FALSE(fs::exists(store.RecordPath()));

    // One byte over kMostRecordBytes is refused too. The same load time gives "-2" instead of
    // overwriting the first set-aside file.
    std::ofstream(store.RecordPath()) << std::string(RecordStore::kMostRecordBytes + 1, 'x');
    const RecordStore::Loaded second = store.Load(kNoon);
    EXPECT_EQ(second.SetAside, store.RecordPath().parent_path() / "record.txt.bad-20261213-120000-2");
    EXPECT_NE(second.Message, "");

    // A folder at the record's path is moved aside as well.
    fs::create_directory(store.RecordPath());
    const RecordStore::Loaded folder = store.Load(kNoon);
    EXPECT_NE(folder.Message, "") << "a folder in its place";
    EXPECT_TRUE(fs::is_directory(folder.SetAside));

    store.Save(Some());
    EXPECT_EQ(store.Load(kNoon).Record, Some()) << "the record starts again where the bad one was";
}

TEST_F(Store, ExportsGoToTheDocumentsFolderUnderTheDateWithoutOverwriting) {
    // Without a user-dirs file, exports go straight into home.
    const fs::path first = store.Export(Some(), kNoon);
    EXPECT_EQ(first, home / "tavo-记录-2026-12-13.csv") << "no documents folder named: home";
    EXPECT_EQ(Read(first), RecordCsv(Some()));

    fs::create_directories(home / ".config");
    fs::create_directory(home / "文档");
    // The documents folder is read from user-dirs.dirs, with $HOME replaced by the home folder.
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
    EXPECT_EQ(store.Export(Some(), kNoon), home / "文档/tavo-记录-2026-12-13.csv");
    // A second export with the same date gets "-2" instead of replacing the first.
    EXPECT_EQ(store.Export(PracticeRecord{}, kNoon), home / "文档/tavo-记录-2026-12-13-2.csv");
    EXPECT_EQ(Read(home / "文档/tavo-记录-2026-12-13.csv"), RecordCsv(Some())) << "the first export is kept";
    EXPECT_EQ(Read(home / "文档/tavo-记录-2026-12-13-2.csv"), RecordCsv(PracticeRecord{}));
}

// What the desktop's storage tells the pupil: file names, a folder on a line of its own, and a
// failure in a few words, never an exception.
TEST_F(Store, TheDesktopStorageSaysWhatBecameOfTheFilesByName) {
    // FileRecordStorage reports outcomes as text rather than paths.
    FileRecordStorage storage(env);
    EXPECT_EQ(storage.Load(kNoon).Message, "") << "no record yet";
    EXPECT_EQ(storage.Save(Some()), "");
    EXPECT_EQ(storage.Load(kNoon).Record, Some());

    // A record whose second line pairs a condition with itself.
    std::ofstream(store.RecordPath()) << "tavo practice record 1\n7 7 done 0 2026-12-13T12:00:00\nend\n";
    const RecordStorage::Loaded damaged = storage.Load(kNoon);
    EXPECT_EQ(damaged.Record, PracticeRecord{});
    // The message gives only the set-aside file's name, and the line and reason in brackets.
    EXPECT_EQ(damaged.Message, "学习记录读不了，已改名，记录从头开始；record.txt.bad-20261213-120000（第 2 行的条件不对）");

    // The file name comes first, then the folder on a line after \n.
    EXPECT_EQ(storage.Export(Some(), kNoon), "已导出 tavo-记录-2026-12-13.csv\n在 " + home.path().string());
    EXPECT_EQ(Read(home / "tavo-记录-2026-12-13.csv"), RecordCsv(Some()));

    // A file where a folder must be: the record cannot be kept nor the table written, even by root.
    std::ofstream(home / "plain") << "x";
    // The home is a plain file, so no folder can be made under it.
    FileRecordStorage blocked({(home / "plain").string(), (home / "plain" / "data").string(), ""});
    // rfind at position 0 is a prefix test. The full message is streamed on failure.
    EXPECT_EQ(blocked.Save(Some()).rfind("学习记录没能保存：", 0), 0u) << blocked.Save(Some());
    EXPECT_EQ(blocked.Export(Some(), kNoon).rfind("没能导出学习记录：", 0), 0u) << blocked.Export(Some(), kNoon);
    // The blocking file is left as it was.
    EXPECT_EQ(Read(home / "plain"), "x");
}

}  // namespace
