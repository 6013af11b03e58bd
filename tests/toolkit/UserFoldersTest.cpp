// Where the user's data and documents folders are, found from a scratch home.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/ScratchFolder.h"
#include "toolkit/UserFolders.h"

namespace fs = std::filesystem;

namespace {

// DataHome takes home, XDG_DATA_HOME and a third value in that order; an empty or relative data
// home falls back to home/.local/share.
TEST(UserFolders, TheDataFolderIsXdgDataHomeWhenAbsolute) {
    EXPECT_EQ(tk::DataHome({"/home/pupil", "/data/pupil", ""}), fs::path("/data/pupil"));
    EXPECT_EQ(tk::DataHome({"/home/pupil", "", ""}), fs::path("/home/pupil/.local/share"));
    EXPECT_EQ(tk::DataHome({"/home/pupil", "data", ""}), fs::path("/home/pupil/.local/share")) << "relative: ignored";
}

TEST(UserFolders, TheDocumentsLineIsReadAsDataNeverRun) {
    const fs::path home = "/home/pupil";
    // Each pair is a user-dirs.dirs text and the folder it names, with an empty path meaning none.
    // The value must be double quoted and may start only with $HOME followed by a slash or the
    // quote's end. Backslash escapes a quote or a dollar. Any other $, a backtick or text after
    // the closing quote names none. The last line wins, yet one bad line spoils a good one before
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/pupil/Documents"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\n",
         "/home/pupil/文档"},
        {"XDG_DOCUMENTS_DIR=\"/srv/class 3\"", "/srv/class 3"},
        {"  XDG_DOCUMENTS_DIR=\"$HOME/a\"\t\n", "/home/pupil/a"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", "/home/pupil/b"},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/pupil"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/pupil"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/say \\\"hi\\\" \\$5\"\n", "/home/pupil/say \"hi\" $5"},
        {"XDG_DOCUMENTS_DIR=\"$(rm -rf ~)\"\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/`id`\"\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/a\"\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$XDG_DATA_HOME/a\"\n", ""},
        {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", ""},
        {"XDG_DOCUMENTS_DIR=\"Documents\"\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"; rm -rf ~\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\\", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$(x)\"\n", ""},
        {"#XDG_DOCUMENTS_DIR=\"/srv\"\n", ""},
        {"XDG_DOCUMENTS_DIRS=\"/srv\"\n", ""},
        {"", ""},
    };
    for (const auto& [text, dir] : cases) EXPECT_EQ(tk::DocumentsDirOf(text, home), fs::path(dir)) << text;
}

TEST(UserFolders, DocumentsAreTheFolderNamedWhereItExistsElseHome) {
    ScratchFolder home;
    const tk::UserEnvironment env{home.path().string(), "", ""};
    // With no user-dirs.dirs, the documents folder is home itself.
    EXPECT_EQ(tk::DocumentsFolder(env), home.path()) << "no user-dirs.dirs";

    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
    // A named folder counts only once it exists as a directory.
    EXPECT_EQ(tk::DocumentsFolder(env), home.path()) << "named, but not there";
    fs::create_directory(home / "文档");
    EXPECT_EQ(tk::DocumentsFolder(env), home / "文档");

    fs::create_directories(home / "config");
    std::ofstream(home / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/config\"\n";
    // The third field is the config home; its file, when absolute, is read before the one in
    // ~/.config.
    EXPECT_EQ(tk::DocumentsFolder({home.path().string(), "", (home / "config").string()}), home / "config")
        << "$XDG_CONFIG_HOME first";
    // A relative config home is skipped, so the file in ~/.config names 文档 again.
    EXPECT_EQ(tk::DocumentsFolder({home.path().string(), "", "config"}), home / "文档") << "relative: ignored";
}

TEST(UserFolders, AFreeNameCountsOnFromTwo) {
    ScratchFolder folder;
    EXPECT_EQ(tk::FreeFileName(folder.path(), "tavo-记录-2026-12-13", ".csv"), folder / "tavo-记录-2026-12-13.csv");
    std::ofstream(folder / "tavo-记录-2026-12-13.csv") << "x";
    // The first taken name gets -2 before the extension, and the next free count follows after
    // that.
    EXPECT_EQ(tk::FreeFileName(folder.path(), "tavo-记录-2026-12-13", ".csv"), folder / "tavo-记录-2026-12-13-2.csv");
    // A link whose target is missing still makes its name taken, so whether a name is free does
    // not depend on what the link points to.
    fs::create_symlink(folder / "nowhere", folder / "tavo-记录-2026-12-13-2.csv");
    EXPECT_EQ(tk::FreeFileName(folder.path(), "tavo-记录-2026-12-13", ".csv"), folder / "tavo-记录-2026-12-13-3.csv")
        << "a link to nothing is taken too";
}

}  // namespace
