// The data files that lie beside the executable: the folder tupian and the help file.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/assets/PictureFiles.h"

using namespace picture_files;

namespace {

// The four data pictures must each have their expected format and size once decoded. Each bitmap
// must also be 24 bits per pixel and uncompressed (compression 0), read straight from its header.
TEST(DataFolder, PicturesHaveTheirFormatAndSize) {
    const struct { const char* file; bool jpeg; int width, height; } files[] = {
        {"tupian/screen.jpg", true, 640, 482},
        {"tupian/back.jpg", true, 640, 482},
        {"tupian/text1.bmp", false, 640, 336},
        {"tupian/tishi.bmp", false, 254, 34},
    };
    for (const auto& f : files) {
        // Names the file in every failure raised inside this loop, since the checks themselves do
        // not mention it.
        SCOPED_TRACE(f.file);
        const Bytes bytes = BuildFile(f.file);
        if (f.jpeg) {
            EXPECT_TRUE(IsJpeg(bytes));
        } else {
            const BmpInfo info = ReadBmpInfo(bytes);
            EXPECT_EQ(info.bitCount, 24);
            EXPECT_EQ(info.compression, 0u);
        }
        // `Decode` chooses the codec by signature, so this size check runs the JPEG decoder for
        // the first two files and the bitmap decoder for the others.
        const tk::PixelImage image = Decode(bytes);
        EXPECT_EQ(image.width, f.width);
        EXPECT_EQ(image.height, f.height);
    }
}

// Every pixel of the rectangle x 10..243, y 5..28 must have a luma of at least 220 by the
// 299/587/114 weighting; pure white gives 255. `ASSERT_GE` stops at the first dark pixel instead
// of reporting thousands.
TEST(DataFolder, TipStripIsLightWhereTheTipIsWritten) {
    // A 14-point tip written at (10, 5) covers about 19 rows from there.
    const tk::PixelImage strip = Decode(BuildFile("tupian/tishi.bmp"));
    for (int y = 5; y <= 28; ++y)
        for (int x = 10; x <= 243; ++x) ASSERT_GE(Luma(At(strip, x, y)), 220) << "at (" << x << ", " << y << ")";
}

// Pixels count as differing when one channel differs by more than 32.
TEST(DataFolder, TitleAndLessonBackgroundAreDifferentPictures) {
    const tk::PixelImage title = Decode(BuildFile("tupian/screen.jpg"));
    const tk::PixelImage lesson = Decode(BuildFile("tupian/back.jpg"));
    // Equal sizes are needed before the pixels are compared index by index.
    ASSERT_EQ(title.pixels.size(), lesson.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < title.pixels.size(); ++i) differing += Distance(title.pixels[i], lesson.pixels[i]) > 32;
    // More than a quarter must differ: at 640x482, that is 308480 pixels, so over 77120 of them.
    EXPECT_GT(differing, title.pixels.size() / 4);
}

// Runs chmls with the given arguments and returns what it prints.
std::string Chmls(const std::string& arguments) {
    // `2>&1` merges chmls's error output into what is read, so a failed run shows its message in
    // the test output. The exit status from `pclose` is not looked at.
    const std::string command = std::string(TAVO_CHMLS) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // When the process cannot be started, the result is empty, which the callers' `find` checks
    // then report.
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

std::string BuiltHelpPath() {
    const char* dir = std::getenv("TAVO_BUILD_DIR");
    // The environment variable takes the place of the compiled-in build directory when set.
    return std::string(dir ? dir : TAVO_BUILD_DIR) + "/help.CHM";
}

// A private copy of the help file in a folder of its own: chmls locks the file it reads, so two
// readers of one file at once fail, and other tests may hold the built file open.
class HelpCopy {
public:
    HelpCopy() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavo-help-XXXXXX").string();
        // `mkdtemp` writes the created name over the XXXXXX in place, hence the writable `data()`
        // of a string. When it fails, `folder_` stays empty and the destructor removes nothing.
        if (!mkdtemp(pattern.data())) return;
        folder_ = pattern;
        // `copy_file` throws when the built help file is missing, failing the test that made the
        // copy.
        std::filesystem::copy_file(BuiltHelpPath(), folder_ / "help.CHM");
    }
    ~HelpCopy() {
        std::error_code ec;
        // The `error_code` overload keeps a failed removal from throwing out of the destructor.
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    std::string file() const { return (folder_ / "help.CHM").string(); }
    std::filesystem::path folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

TEST(HelpFile, DefaultTopicIsTheIndexPageAndItIsInTheFile) {
    // Checks the built file first, so a missing build shows as such rather than as a failed copy.
    ASSERT_TRUE(std::filesystem::is_regular_file(BuiltHelpPath()));
    const HelpCopy help;
    ASSERT_TRUE(std::filesystem::is_regular_file(help.file()));
    const std::string system = Chmls("printsystem " + help.file());
    const std::size_t at = system.find("Default topic");
    ASSERT_NE(at, std::string::npos) << system;
    // When no newline follows, `find` gives `npos`, and `npos - at` still takes the rest of the
    // text as the line.
    const std::string line = system.substr(at, system.find('\n', at) - at);
    EXPECT_NE(line.find("index.html"), std::string::npos) << line;

    // `list` prints paths with a leading slash, so the entry is searched for as "/index.html".
    EXPECT_NE(Chmls("list " + help.file()).find("/index.html"), std::string::npos);
}

// The text of one file inside the private copy of help.CHM, extracted beside it.
std::string Extract(const HelpCopy& help, const std::string& name) {
    // Names inside the file start with '/'. Dropping it puts the extracted file under the copy's
    // own folder, removed with it.
    const std::filesystem::path out = help.folder() / name.substr(1);
    const std::string said = Chmls("extract " + help.file() + " " + name + " " + out.string());
    std::ifstream file(out, std::ios::binary);
    // A failed extraction leaves no file and an empty result. The message carries what chmls
    // printed.
    EXPECT_TRUE(file) << name << " could not be extracted: " << said;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Pages(const HelpCopy& help) {
    std::vector<std::string> pages;
    std::stringstream list(Chmls("list " + help.file()));
    std::string line;
    while (std::getline(list, line))
        if (line.ends_with(".html")) pages.push_back(line.substr(line.rfind(' ') + 1));
    return pages;
}

TEST(HelpFile, PagesExplainTheLessonAndEveryButtonAndTheIndexReachesThemAll) {
    const HelpCopy help;
    ASSERT_TRUE(std::filesystem::is_regular_file(help.file()));
    const std::vector<std::string> pages = Pages(help);
    // At least the index and one other page.
    ASSERT_GE(pages.size(), 2u);
    const std::string index = Extract(help, "/index.html");
    std::string all;
    for (const std::string& page : pages) {
        const std::string html = Extract(help, page);
        EXPECT_NE(html.find("charset=utf-8"), std::string::npos) << page;
        if (page != "/index.html") {
            // Links in the index are relative, so the page's leading slash is dropped before
            // matching the href.
            EXPECT_NE(index.find("href=\"" + page.substr(1) + "\""), std::string::npos) << page;
        }
        // The terms below may appear on any page, so they are looked for in all pages joined
        // together.
        all += html;
    }
    for (const char* term : {"命题", "真命题", "假命题", "⟹", "充分条件", "必要条件", "充要条件", "充分非必要条件",
                             "必要非充分条件", "既不充分也不必要条件", "元素库", "清除", "帮助", "退出", "判断正确",
                             "判断错误", "x=0", "xy=0", "x&gt;3", "x&gt;-1", "或", "单击鼠标左键", "Shift+Tab", "方向键", "Enter",
                             "空格键", "Esc", "F1", "F11", "Ctrl+Q", "单击鼠标右键", "讲解模式", "F2", "tavo --explain",
                             "#explain", "#讲解"}) {
        // '>' is written as "&gt;" because it is escaped in the HTML source.
        EXPECT_NE(all.find(term), std::string::npos) << term;
    }
}

// Help viewers read the contents in the book's code page; in UTF-8 xchm drops or garbles them.
TEST(HelpFile, ContentsAreInGbkAndListEveryPage) {
    const HelpCopy help;
    const std::string toc = Extract(help, "/toc.hhc");
    ASSERT_FALSE(toc.empty());
    // Both checks are needed: the UTF-8 form must be absent and the GBK form present, so a file in
    // either wrong encoding fails one of them.
    EXPECT_EQ(toc.find("\xE5\x91\xBD"), std::string::npos) << "命 in UTF-8";
    EXPECT_NE(toc.find("\xC3\xFC\xCC\xE2"), std::string::npos) << "命题 in GBK";
    for (const std::string& page : Pages(help))
        EXPECT_NE(toc.find("value=\"" + page.substr(1) + "\""), std::string::npos) << page;
}

}  // namespace
