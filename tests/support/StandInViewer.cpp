#include "tests/support/StandInViewer.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace stand_in_viewer {

namespace {

fs::path Record(const fs::path& folder) { return folder / "viewer-calls"; }
fs::path CloseSignal(const fs::path& folder) { return Record(folder) / "close"; }
fs::path StaysOpen(const fs::path& folder) { return Record(folder) / "stays-open"; }

}  // namespace

// Each call's record is named after the viewer's process.
std::vector<int> Processes(const fs::path& folder) {
    std::vector<int> viewers;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Record(folder), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("call-")) viewers.push_back(std::stoi(name.substr(5)));
    }
    return viewers;
}

namespace {

// Gone, or ended and not yet collected by its parent.
bool Ended(int process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto close = line.rfind(')');
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] == 'Z';
}

bool AllEnded(const fs::path& folder) {
    for (int viewer : Processes(folder))
        if (!Ended(viewer)) return false;
    return true;
}

// Polls a condition that another process makes true; the ceiling only guards against a hang.
template <class Condition>
bool WaitUntil(Condition condition) {
    const auto ceiling = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= ceiling) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

fs::path Bin(const fs::path& folder) { return folder / "bin"; }

void Install(const fs::path& folder, Closing closing) {
    fs::create_directories(Bin(folder));
    fs::create_directories(Record(folder));
    const std::string record = Record(folder).string();
    if (closing == Closing::WhenTold) std::ofstream(StaysOpen(folder)).put('\n');
    {
        // Two clicks may start two viewers at once: each names its record by its own process.
        std::ofstream script(Bin(folder) / "xchm");
        script << "#!/bin/sh\n"
               << "printf '%s\\n' \"$@\" > '" << record << "/tmp.'$$\n"
               << "/bin/mv '" << record << "/tmp.'$$ '" << record << "/call-'$$\n";
        if (closing == Closing::WhenTold)
            // It also ends with the test's folder, should the test end without closing it.
            script << "while [ ! -e '" << CloseSignal(folder).string() << "' ] && [ -d '" << record
                   << "' ]; do sleep 0.02; done\n";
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
    WaitUntil([&] { return Calls(folder).size() >= count; });
    // A viewer's record comes just before its end: only an ended viewer lets a request start
    // the next one.
    if (!fs::exists(StaysOpen(folder))) WaitUntil([&] { return AllEnded(folder); });
    return Calls(folder);
}

void CloseAll(const fs::path& folder) {
    std::ofstream(CloseSignal(folder)).put('\n');
    WaitUntil([&] { return AllEnded(folder); });
}

bool NamesFile(const std::string& argument, const fs::path& file) {
    std::error_code ec;
    if (fs::exists(argument, ec) && fs::exists(file, ec)) return fs::equivalent(argument, file, ec);
    return fs::path(argument).lexically_normal() == file.lexically_normal();
}

}  // namespace stand_in_viewer
