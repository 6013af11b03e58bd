#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Puts a folder in front of PATH for one scope, so that a failing check cannot leave it behind.
class PathGuard {
public:
    explicit PathGuard(const std::filesystem::path& bin) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", (bin.string() + ":" + old_).c_str(), 1);
    }
    ~PathGuard() { setenv("PATH", old_.c_str(), 1); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

private:
    std::string old_;
};
