#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/WindowName.h"

namespace {

std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(TAVO_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text between the first `before` and the next `after`; empty when either is missing.
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
    const auto start = text.find(before);
    if (start == std::string::npos) return {};
    const auto from = start + before.size();
    const auto end = text.find(after, from);
    return end == std::string::npos ? std::string() : text.substr(from, end - from);
}

// The lesson has one Chinese name: the one its title screen and its help pages show is also
// the window's, the menu entry's and the software centre's.
TEST(ProgramName, EveryPlaceShowsTheSameName) {
    const struct {
        const char* where;
        std::string name;
    } places[] = {
        {"help's first page heading", Between(SourceFile("data/help/index.html"), "<h1>", "</h1>")},
        {"help's contents root", Between(SourceFile("data/help/toc.hhc"), "<param name=\"Name\" value=\"", "\">")},
        {"desktop entry", Between(SourceFile("packaging/org.tavo.Tavo.desktop"), "Name[zh_CN]=", "\n")},
        {"AppStream metadata", Between(SourceFile("packaging/org.tavo.Tavo.metainfo.xml"), "<name xml:lang=\"zh-CN\">", "</name>")},
    };
    for (const auto& place : places) EXPECT_EQ(place.name, kWindowName) << place.where;
}

}  // namespace
