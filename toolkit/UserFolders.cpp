/*
 * Finds the user's data and documents folders from the environment and the user-dirs.dirs file,
 * and picks a file name not yet taken. OfProcess gathers HOME and the two XDG variables, asking
 * the account database for home only when HOME is empty. DataHome and DocumentsFolder build paths
 * from that, falling back under home. DocumentsFolder reads the config file whole and passes its
 * text to DocumentsDirOf, which scans its lines and parses each value with QuotedValue as plain
 * text, never through a shell.
 */
#include "toolkit/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace tk {

namespace {

// An unset variable and one set to nothing both give an empty string.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string AccountHome() {
    // The passwd strings are stored in this buffer; if it is too small the call fails and home
    // stays empty.
    std::vector<char> buffer(16384);
    passwd entry{}, *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return "";
    return found->pw_dir;
}

// An empty home becomes the root, so a default like ~/.local/share turns into /.local/share.
std::filesystem::path Home(const UserEnvironment& env) { return env.Home.empty() ? "/" : env.Home; }

// An XDG variable counts only as an absolute path.
std::filesystem::path OrDefault(const std::string& value, const std::filesystem::path& fallback) {
    const std::filesystem::path path = value;
    return path.is_absolute() ? path : fallback;
}

// The double-quoted value of one line, its escapes undone and a leading $HOME replaced; empty
// for anything else: a $ or ` that a shell would expand, text after the closing quote.
std::filesystem::path QuotedValue(std::string_view text, const std::filesystem::path& home) {
    if (text.empty() || text.front() != '"') return {};
    std::string value;
    bool fromHome = false;
    std::size_t i = 1;
    // $HOME is replaced only when a '/' or the closing quote follows. "$HOMEX" falls through to
    // the loop, which rejects the '$'. Example: "$HOME/Docs" sets i to 6, so value becomes "/Docs"
    // and the result is home/Docs.
    if (text.substr(1, 5) == "$HOME" && (text.size() > 6 && (text[6] == '/' || text[6] == '"'))) {
        fromHome = true;
        i = 6;
    }
    for (;; ++i) {
        if (i >= text.size()) return {};
        const char c = text[i];
        if (c == '"') break;
        if (c == '$' || c == '`') return {};
        // A backslash adds the next character literally, so \" adds a quote without ending the
        // value; a backslash at the very end gives empty.
        if (c == '\\') {
            if (++i >= text.size()) return {};
            value += text[i];
            continue;
        }
        value += c;
    }
    // Only spaces or tabs may follow the closing quote.
    if (text.substr(i + 1).find_first_not_of(" \t") != std::string_view::npos) return {};
    if (fromHome) {
        // relative_path drops the leading '/', so "$HOME" or "$HOME/" alone gives home itself.
        const std::filesystem::path below = std::filesystem::path(value).relative_path();
        return below.empty() ? home : home / below;
    }
    const std::filesystem::path path = value;
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

UserEnvironment UserEnvironment::OfProcess() {
    UserEnvironment env{Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_CONFIG_HOME")};
    if (env.Home.empty()) env.Home = AccountHome();
    return env;
}

std::filesystem::path DataHome(const UserEnvironment& env) {
    return OrDefault(env.DataHome, Home(env) / ".local" / "share");
}

std::filesystem::path DocumentsDirOf(const std::string& userDirs, const std::filesystem::path& home) {
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
    std::filesystem::path found;
    std::istringstream lines(userDirs);
    for (std::string line; std::getline(lines, line);) {
        std::string_view text = line;
        // On a blank line find_first_not_of gives npos; the min clamps it to the size, leaving an
        // empty view.
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        if (text.substr(0, kKey.size()) != kKey) continue;
        // As in the shell, the last setting counts, and one that cannot be read unsets it.
        found = QuotedValue(text.substr(kKey.size()), home);
    }
    return found;
}

std::filesystem::path DocumentsFolder(const UserEnvironment& env) {
    const std::filesystem::path home = Home(env);
    const std::filesystem::path file = OrDefault(env.ConfigHome, home / ".config") / "user-dirs.dirs";
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file gives empty text, so no folder is found and the result is home.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::filesystem::path documents = DocumentsDirOf(text, home);
    std::error_code error;
    // The error_code overload does not throw; a lookup error counts as not a directory.
    return !documents.empty() && std::filesystem::is_directory(documents, error) ? documents : home;
}

std::filesystem::path FreeFileName(const std::filesystem::path& folder, const std::string& stem,
                                   const std::string& extension) {
    std::filesystem::path candidate = folder / (stem + extension);
    // A folder that cannot be looked into ends the search: writing there fails and says why.
    std::error_code error;
    // symlink_status makes a dangling link count as taken. Example: with report.txt present and
    // report-2.txt absent, the result is report-2.txt.
    for (int n = 2; std::filesystem::symlink_status(candidate, error).type() != std::filesystem::file_type::not_found &&
                    !error;
         ++n)
        candidate = folder / (stem + "-" + std::to_string(n) + extension);
    return candidate;
}

}  // namespace tk
