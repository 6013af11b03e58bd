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

TEST(DataFolder, PicturesHaveTheirFormatAndSize) {
    const struct { const char* file; bool jpeg; int width, height; } files[] = {
        {"tupian/screen.jpg", true, 640, 482},
        {"tupian/back.jpg", true, 640, 482},
        {"tupian/text1.bmp", false, 640, 336},
        {"tupian/tishi.bmp", false, 254, 34},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const Bytes bytes = BuildFile(f.file);
        if (f.jpeg) {
            EXPECT_TRUE(IsJpeg(bytes));
        } else {
            const BmpInfo info = ReadBmpInfo(bytes);
            EXPECT_EQ(info.bitCount, 24);
            EXPECT_EQ(info.compression, 0u);
        }
        const tk::PixelImage image = Decode(bytes);
        EXPECT_EQ(image.width, f.width);
        EXPECT_EQ(image.height, f.height);
    }
}

TEST(DataFolder, TipStripIsLightWhereTheTipIsWritten) {
    // A 14-point tip written at (10, 5) covers about 19 rows from there.
    const tk::PixelImage strip = Decode(BuildFile("tupian/tishi.bmp"));
    for (int y = 5; y <= 28; ++y)
        for (int x = 10; x <= 243; ++x) ASSERT_GE(Luma(At(strip, x, y)), 220) << "at (" << x << ", " << y << ")";
}

TEST(DataFolder, TitleAndLessonBackgroundAreDifferentPictures) {
    const tk::PixelImage title = Decode(BuildFile("tupian/screen.jpg"));
    const tk::PixelImage lesson = Decode(BuildFile("tupian/back.jpg"));
    ASSERT_EQ(title.pixels.size(), lesson.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < title.pixels.size(); ++i) differing += Distance(title.pixels[i], lesson.pixels[i]) > 32;
    EXPECT_GT(differing, title.pixels.size() / 4);
}

// Runs chmls with the given arguments and returns what it prints.
std::string Chmls(const std::string& arguments) {
    const std::string command = std::string(TAVO_CHMLS) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

std::string HelpPath() {
    const char* dir = std::getenv("TAVO_BUILD_DIR");
    return std::string(dir ? dir : TAVO_BUILD_DIR) + "/help.CHM";
}

TEST(HelpFile, DefaultTopicIsTheIndexPageAndItIsInTheFile) {
    ASSERT_TRUE(std::filesystem::is_regular_file(HelpPath()));
    const std::string system = Chmls("printsystem " + HelpPath());
    const std::size_t at = system.find("Default topic");
    ASSERT_NE(at, std::string::npos) << system;
    const std::string line = system.substr(at, system.find('\n', at) - at);
    EXPECT_NE(line.find("index.html"), std::string::npos) << line;

    EXPECT_NE(Chmls("list " + HelpPath()).find("/index.html"), std::string::npos);
}

// The text of one file inside help.CHM.
std::string Extract(const std::string& name) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("tavo-help-" + std::to_string(getpid()) + "-" + name.substr(1));
    Chmls("extract " + HelpPath() + " " + name + " " + out.string());
    std::ifstream file(out, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    file.close();
    std::filesystem::remove(out);
    return text.str();
}

std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    std::stringstream list(Chmls("list " + HelpPath()));
    std::string line;
    while (std::getline(list, line))
        if (line.ends_with(".html")) pages.push_back(line.substr(line.rfind(' ') + 1));
    return pages;
}

TEST(HelpFile, PagesExplainTheLessonAndEveryButtonAndTheIndexReachesThemAll) {
    const std::vector<std::string> pages = Pages();
    ASSERT_GE(pages.size(), 2u);
    const std::string index = Extract("/index.html");
    std::string all;
    for (const std::string& page : pages) {
        const std::string html = Extract(page);
        EXPECT_NE(html.find("charset=utf-8"), std::string::npos) << page;
        if (page != "/index.html") EXPECT_NE(index.find("href=\"" + page.substr(1) + "\""), std::string::npos) << page;
        all += html;
    }
    for (const char* term : {"命题", "真命题", "假命题", "⟹", "充分条件", "必要条件", "充要条件", "充分非必要条件",
                             "必要非充分条件", "既不充分也不必要条件", "元素库", "清除", "帮助", "退出", "判断正确",
                             "判断错误", "x=0", "xy=0", "x&gt;3", "x&gt;-1", "或", "单击鼠标左键"}) {
        EXPECT_NE(all.find(term), std::string::npos) << term;
    }
}

// Help viewers read the contents in the book's code page; in UTF-8 xchm drops or garbles them.
TEST(HelpFile, ContentsAreInGbkAndListEveryPage) {
    const std::string toc = Extract("/toc.hhc");
    ASSERT_FALSE(toc.empty());
    EXPECT_EQ(toc.find("\xE5\x91\xBD"), std::string::npos) << "命 in UTF-8";
    EXPECT_NE(toc.find("\xC3\xFC\xCC\xE2"), std::string::npos) << "命题 in GBK";
    for (const std::string& page : Pages())
        EXPECT_NE(toc.find("value=\"" + page.substr(1) + "\""), std::string::npos) << page;
}

}  // namespace
