#include "tests/support/StandInViewer.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace stand_in_viewer {

namespace {

fs::path Record(const fs::path& folder) { return folder / "viewer-calls"; }

}  // namespace

fs::path Bin(const fs::path& folder) { return folder / "bin"; }

void Install(const fs::path& folder) {
    fs::create_directories(Bin(folder));
    fs::create_directories(Record(folder));
    const std::string record = Record(folder).string();
    {
        // Two clicks may start two viewers at once: each names its record by its own process.
        std::ofstream script(Bin(folder) / "xchm");
        script << "#!/bin/sh\n"
               << "printf '%s\\n' \"$@\" > '" << record << "/tmp.'$$\n"
               << "/bin/mv '" << record << "/tmp.'$$ '" << record << "/call-'$$\n";
    }
    fs::permissions(Bin(folder) / "xchm", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

std::vector<Call> Calls(const fs::path& folder) {
    std::vector<Call> calls;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Record(folder), ec)) {
        if (!entry.path().filename().string().starts_with("call-")) continue;
        std::ifstream in(entry.path());
        Call call;
        for (std::string line; std::getline(in, line);) call.push_back(line);
        calls.push_back(call);
    }
    return calls;
}

std::vector<Call> WaitForCalls(const fs::path& folder, std::size_t count) {
    const auto ceiling = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<Call> calls = Calls(folder);
    while (calls.size() < count && std::chrono::steady_clock::now() < ceiling) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        calls = Calls(folder);
    }
    return calls;
}

bool NamesFile(const std::string& argument, const fs::path& file) {
    std::error_code ec;
    if (fs::exists(argument, ec) && fs::exists(file, ec)) return fs::equivalent(argument, file, ec);
    return fs::path(argument).lexically_normal() == file.lexically_normal();
}

}  // namespace stand_in_viewer
