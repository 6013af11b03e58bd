#pragma once

#include <filesystem>
#include <string>

namespace tk {

// What the user's folders are found from: the variables as set, empty when not.
struct UserEnvironment {
    std::string Home;        // $HOME, or the home of the user's account where it is not set
    std::string DataHome;    // $XDG_DATA_HOME
    std::string ConfigHome;  // $XDG_CONFIG_HOME

    static UserEnvironment OfProcess();
};

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path DataHome(const UserEnvironment& env);

// The documents folder as xdg-user-dir DOCUMENTS names it: XDG_DOCUMENTS_DIR of
// user-dirs.dirs in $XDG_CONFIG_HOME (else ~/.config), read as data, never run. Home when that
// file does not name one, names it in a form other than "$HOME/..." or "/...", or names a
// folder that does not exist.
std::filesystem::path DocumentsFolder(const UserEnvironment& env);

// The value XDG_DOCUMENTS_DIR is given in the text of a user-dirs.dirs, the last one set, with
// $HOME replaced by home; empty when none is set in a form it can be read in.
std::filesystem::path DocumentsDirOf(const std::string& userDirs, const std::filesystem::path& home);

// folder/stem+extension when no such file exists, else the first free of stem-2, stem-3, ...
std::filesystem::path FreeFileName(const std::filesystem::path& folder, const std::string& stem,
                                   const std::string& extension);

}  // namespace tk
