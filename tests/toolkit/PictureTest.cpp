/*
 * Checks how pictures and bitmaps load from files and bytes. It covers choosing the decoder by
 * extension and reporting failures without disturbing the loaded picture. It also checks that
 * every change is noticed in a file reloaded again and again, and that only the parts drawn on
 * come back when the file is unchanged. Test files are minimal 24-bit bitmaps built in memory and
 * written by the PictureFiles fixture into a per-process temporary folder that is removed
 * afterwards. OnChange counters and recorded ChangedPart values show what each load or drawing
 * announced.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/JpegImage.h"
#include "toolkit/Picture.h"

using namespace tk;
namespace fs = std::filesystem;

namespace {

// A 2x1 24-bit bitmap: one red pixel, one blue.
std::vector<unsigned char> TinyBmp() {
    // Standard bitmap layout: file size 62 at offset 2, pixel data at 54, a 40-byte info header,
    // width 2, height 1, one plane and 24 bits per pixel.
    std::vector<unsigned char> b(62, 0);
    auto put32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 62);
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 1);
    b[26] = 1;
    b[28] = 24;
    // Two pixels of three bytes make 6, padded to 8 so the row ends on a four-byte boundary, and
    // 54 plus 8 gives the 62 written above.
    const unsigned char pixels[] = {0, 0, 255, 255, 0, 0, 0, 0};  // blue-green-red order
    std::copy(std::begin(pixels), std::end(pixels), b.begin() + 54);
    return b;
}

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the folder after the process id keeps test processes running at the same time
        // apart.
        dir = fs::temp_directory_path() / ("tavo-picture-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        const fs::path p = dir / name;
        // Writes the bytes whole, replacing any earlier content, and returns the path to load.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p.string();
    }
    fs::path dir;
};

TEST_F(PictureFiles, LoadsByExtension) {
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    // The upper-case extension still picks the bitmap decoder, and one load raises OnChange once.
    picture.LoadFromFile(Write("tiny.BMP", TinyBmp()));
    ASSERT_NE(picture.Bitmap(), nullptr);
    EXPECT_EQ(picture.Width(), 2);
    EXPECT_EQ(picture.Height(), 1);
    // Pixels come back as 0xRRGGBB in the low bytes, so the first is red and the second blue.
    EXPECT_EQ(picture.Bitmap()->Pixels().pixels[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(picture.Bitmap()->Pixels().pixels[1] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(changes, 1);
}

TEST_F(PictureFiles, AFailedLoadKeepsThePictureAndSaysWhy) {
    const std::string good = Write("good.bmp", TinyBmp());
    std::vector<unsigned char> truncated = TinyBmp();
    // 58 bytes keep the header but only four of the eight pixel bytes.
    truncated.resize(58);
    fs::create_directories(dir / "folder.bmp");
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {(dir / "missing.bmp").string(), "Cannot open file " + (dir / "missing.bmp").string()},
        {(dir / "folder.bmp").string(), "Cannot open file " + (dir / "folder.bmp").string()},
        {Write("text.bmp", {'h', 'e', 'l', 'l', 'o'}), "Bitmap image is not valid"},
        {Write("short.bmp", truncated), "Bitmap image is not valid"},
        {Write("bitmap.jpg", TinyBmp()), "JPEG error #"},
        {Write("empty.jpg", {}), "JPEG error #"},
        {Write("tiny.png", TinyBmp()), "Unknown picture file extension (.png)"},
    };
    // Each case loads the good file first and then the bad one. The message must begin the error
    // text, hence rfind at 0, and the picture must keep its graphic and width and raise no change.
    for (const Case& c : cases) {
        TPicture picture;
        picture.LoadFromFile(good);
        const TGraphic* before = picture.Graphic();
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        try {
            picture.LoadFromFile(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
        EXPECT_EQ(picture.Graphic(), before) << c.path;
        EXPECT_EQ(picture.Width(), 2);
        EXPECT_EQ(changes, 0);
    }
}

// A bitmap reloaded at every pointer move keeps its decoded pixels, yet every change of its file
// shows at the next load: the content written in place at once (times within the file system's
// step), written with its old times put back, or a new file moved over it.
TEST_F(PictureFiles, AReloadedBitmapShowsEveryChangeOfItsFile) {
    std::vector<unsigned char> swapped = TinyBmp();
    // Swapping bytes 54 to 56 with 57 to 59 exchanges the two pixels, so the changed file starts
    // blue and ends red.
    std::swap_ranges(swapped.begin() + 54, swapped.begin() + 57, swapped.begin() + 57);
    // Access and modification times both get one fixed value, so a rewritten file can be given
    // back exactly the times of the first write.
    const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    auto dateBack = [&](const std::string& path) { ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0); };
    struct Case {
        const char* name;
        std::function<void(const std::string&)> change;
    } cases[] = {
        {"written in place", [&](const std::string& path) { Write(fs::path(path).filename(), swapped); }},
        {"written with its times put back",
         [&](const std::string& path) {
             Write(fs::path(path).filename(), swapped);
             dateBack(path);
         }},
        {"replaced by a moved file",
         [&](const std::string& path) {
             const std::string fresh = Write("fresh.bmp", swapped);
             dateBack(fresh);
             fs::rename(fresh, path);
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh file with the fixed times and loads it four times.
        // FillRect paints with the default white brush, so red after each later load shows the
        // drawing did not stick.
        const std::string path = Write("board.bmp", TinyBmp());
        dateBack(path);
        TBitmap bitmap;
        for (int load = 0; load < 4; ++load) {
            bitmap.LoadFromFile(path);
            EXPECT_EQ(bitmap.Pixels().pixels[0] & 0xFFFFFF, 0xFF0000u) << c.name << ", load " << load;
            // Drawing on the loaded picture must not reach the pixels a later load brings back.
            bitmap.Canvas().FillRect({0, 0, 2, 1});
        }
        // Whichever way the file changed, the next load must give the swapped pixels.
        c.change(path);
        bitmap.LoadFromFile(path);
        EXPECT_EQ(bitmap.Pixels().pixels[0] & 0xFFFFFF, 0x0000FFu) << c.name;
        EXPECT_EQ(bitmap.Pixels().pixels[1] & 0xFFFFFF, 0xFF0000u) << c.name;
        // Once the file is gone the load throws EFOpenError and the bitmap keeps the pixels it
        // had.
        fs::remove(path);
        EXPECT_THROW(bitmap.LoadFromFile(path), EFOpenError) << c.name;
        EXPECT_EQ(bitmap.Pixels().pixels[0] & 0xFFFFFF, 0x0000FFu) << c.name;
    }
}

// A 24-bit bitmap of width x 1 pixels, all of one colour (blue, green, red).
std::vector<unsigned char> RowBmp(int width, unsigned char b, unsigned char g, unsigned char r) {
    // Rows are padded to four bytes: width 40 gives 120, and width 2 gives 6 rounded up to 8.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> bytes = TinyBmp();
    // The header is reused from TinyBmp, with its size and width fields rewritten below.
    bytes.resize(54 + std::size_t(stride), 0);
    auto put32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; ++i) bytes[std::size_t(at + i)] = (v >> (8 * i)) & 0xFF;
    };
    put32(2, unsigned(bytes.size()));
    put32(18, unsigned(width));
    for (int x = 0; x < width; ++x) {
        bytes[std::size_t(54 + 3 * x)] = b;
        bytes[std::size_t(54 + 3 * x + 1)] = g;
        bytes[std::size_t(54 + 3 * x + 2)] = r;
    }
    return bytes;
}

// Reloaded unchanged, a bitmap gives back only the parts drawn on, and says which: words drawn
// far apart on the board must not make the whole rectangle around them be composed again.
TEST_F(PictureFiles, AReloadedBitmapGivesBackEachPartDrawnOnAndNamesIt) {
    const std::string path = Write("row.bmp", RowBmp(40, 0, 0, 255));
    const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    // Fixing the times makes every load in the loop see the same unchanged file.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    TPicture picture;
    std::vector<std::optional<TRect>> told;
    // Every announcement records ChangedPart, a rectangle for a part drawn on and empty when the
    // whole picture changed, as the rewrite at the end shows.
    picture.OnChange = [&] { told.push_back(picture.ChangedPart()); };
    picture.LoadFromFile(path);
    // Each pass reloads and then draws two black spans far apart, so the last pass's two draws
    // give the last two records.
    for (int load = 0; load < 3; ++load) {
        told.clear();
        picture.LoadFromFile(path);
        TCanvas& c = picture.Bitmap()->Canvas();
        c.Brush.Color = clBlack;
        c.FillRect({2, 0, 4, 1});
        c.FillRect({30, 0, 33, 1});
    }
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[told.size() - 2], (TRect{2, 0, 4, 1})) << "drawing tells of the part drawn";
    EXPECT_EQ(told.back(), (TRect{30, 0, 33, 1}));
    told.clear();
    // Reloading the unchanged file announces just those two spans, one change each, and brings
    // back red across all 40 pixels.
    picture.LoadFromFile(path);
    const std::vector<std::optional<TRect>> parts{TRect{2, 0, 4, 1}, TRect{30, 0, 33, 1}};
    EXPECT_EQ(told, parts);
    for (int x = 0; x < 40; ++x) EXPECT_EQ(picture.Bitmap()->Pixels().pixels[std::size_t(x)] & 0xFFFFFF, 0xFF0000u) << x;
    // A changed file is read whole and said to change whole.
    Write("row.bmp", RowBmp(40, 255, 0, 0));
    told.clear();
    picture.LoadFromFile(path);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].has_value());
    EXPECT_EQ(picture.Bitmap()->Pixels().pixels[10] & 0xFFFFFF, 0x0000FFu);
}

// Font and brush settings on the old canvas do not survive LoadFromBytes: the canvas after loading
// has the default font and a solid white brush.
TEST(Bitmap, AFreshCanvasHasTheDefaults) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    TCanvas& c = bitmap.Canvas();
    c.Font.Size = 30;
    c.Brush.Style = bsClear;
    const auto bytes = TinyBmp();
    bitmap.LoadFromBytes(std::as_bytes(std::span(bytes)));
    TCanvas& fresh = bitmap.Canvas();
    EXPECT_EQ(fresh.Font.Name, "MS Sans Serif");
    EXPECT_EQ(fresh.Font.Size, 8);
    EXPECT_EQ(fresh.Font.Color, clWindowText);
    EXPECT_EQ(fresh.Brush.Style, bsSolid);
    EXPECT_EQ(fresh.Brush.Color, clWhite);
}

TEST(Bitmap, DrawingOnTheCanvasRaisesTheChange) {
    TPicture picture;
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(10, 10);
    TBitmap* raw = bitmap.get();
    picture.Adopt(std::move(bitmap));
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    // After Adopt, drawing through the bitmap's own canvas is announced by the picture exactly
    // once.
    raw->Canvas().FillRect({0, 0, 5, 5});
    EXPECT_EQ(changes, 1);
}

}  // namespace
