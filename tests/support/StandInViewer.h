#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// A stand-in for the help viewer: a script named xchm in folder/bin that records each call's
// arguments, one a line, as a file of its own, written whole before it can be seen.
namespace stand_in_viewer {

using Call = std::vector<std::string>;

// A viewer that ends as soon as it has recorded its call, or one that stays open until told.
enum class Closing { ByItself, WhenTold };

void Install(const std::filesystem::path& folder, Closing closing = Closing::ByItself);
std::filesystem::path Bin(const std::filesystem::path& folder);

// The calls recorded so far.
std::vector<Call> Calls(const std::filesystem::path& folder);
// The process numbers of the viewers that have recorded their calls.
std::vector<int> Processes(const std::filesystem::path& folder);
// Waits for at least `count` calls, and for viewers that close by themselves to have ended; the
// ceiling only guards against a hang, the viewer being started by another process that a loaded
// machine may run late.
std::vector<Call> WaitForCalls(const std::filesystem::path& folder, std::size_t count);
// Tells viewers that stay open to close, and waits until every viewer started has ended.
void CloseAll(const std::filesystem::path& folder);

// Whether an argument names the given file: the same file when both exist, else the same path
// once doubled separators and "." are taken out.
bool NamesFile(const std::string& argument, const std::filesystem::path& file);

}  // namespace stand_in_viewer
