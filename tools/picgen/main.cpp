// picgen draws the pictures that the program carries inside it and those of its data folder.
//   picgen data DIR       writes screen.jpg, back.jpg, text1.bmp and tishi.bmp into DIR
//   picgen embedded DIR   writes the embedded pictures and embedded_assets.cpp into DIR
//   picgen icons DIR      writes the desktop's icons as DIR/NxN/apps/tavo.png
// The output depends only on this code and the installed fonts, so repeated runs give the
// same bytes.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/MainFormGeometry.h"
#include "board/RecordViewLook.h"
#include "tools/picgen/BoardPainter.h"
#include "tools/picgen/ButtonPainter.h"
#include "tools/picgen/IconPainter.h"
#include "tools/picgen/ImageFiles.h"
#include "tools/picgen/ScreenPainter.h"
#include "tools/picgen/SourceWriter.h"
#include "tools/picgen/TextPainter.h"

namespace fs = std::filesystem;
using namespace picgen;

namespace {

// High quality keeps the captions of the small buttons free of ringing.
constexpr int kButtonQuality = 95;
constexpr int kScreenQuality = 90;

Bytes BoardBmp(const TextPainter& text) {
    Raster board(BoardPainter::kWidth, BoardPainter::kHeight, MakeRgb(255, 255, 255));
    BoardPainter(text).Paint(board);
    return EncodeBmp24(board);
}

void WriteDataFolder(const TextPainter& text, const fs::path& dir) {
    const ScreenPainter screens(text);
    Raster title(ScreenPainter::kWidth, ScreenPainter::kHeight, MakeRgb(0, 0, 0));
    screens.PaintTitle(title);
    WriteFile(dir / "screen.jpg", EncodeJpeg(title, kScreenQuality));

    Raster lesson(ScreenPainter::kWidth, ScreenPainter::kHeight, MakeRgb(0, 0, 0));
    screens.PaintLessonBackground(lesson);
    WriteFile(dir / "back.jpg", EncodeJpeg(lesson, kScreenQuality));

    // The board's background file has exactly the layout of the board's first picture.
    WriteFile(dir / "text1.bmp", BoardBmp(text));

    Raster tip(ScreenPainter::kTipWidth, ScreenPainter::kTipHeight, MakeRgb(255, 255, 255));
    screens.PaintTipStrip(tip);
    WriteFile(dir / "tishi.bmp", EncodeBmp24(tip));
}

void WriteEmbedded(const TextPainter& text, const fs::path& dir) {
    SourceWriter source;
    auto keep = [&](const std::string& name, Bytes bytes) {
        WriteFile(dir / name, bytes);
        source.Add(name, std::move(bytes));
    };
    keep("board.bmp", BoardBmp(text));

    const ButtonPainter buttons(text);
    const struct { const char* name; Look look; } looks[] = {
        {"norm", Look::Norm}, {"over", Look::Over}, {"down", Look::Down}, {"disable", Look::Disable}};
    // Each picture has its button's size: the buttons size themselves to their pictures.
    const struct { const char* prefix; const char* caption; ControlBounds bounds; } pills[] = {
        {"ysk", "元素库", kPaletteButtonBounds}, {"qc", "清除", kClearButtonBounds}};
    for (const auto& pill : pills) {
        for (const auto& look : looks) {
            Raster button(pill.bounds.Width, pill.bounds.Height, MakeRgb(255, 255, 255));
            buttons.PaintPill(button, pill.caption, look.look);
            keep(std::string(pill.prefix) + "_" + look.name + ".jpg", EncodeJpeg(button, kButtonQuality));
        }
    }
    // The buttons of the mode 讲解: practice can be switched off while the record view shows, the
    // others are never disabled. The view's own two stand in its footer.
    // Both keep colours as 0xRRGGBB.
    const Rgb footer = kRecordFooterColour;
    const struct { const char* prefix; const char* caption; ControlBounds bounds; bool disabled; bool inView; } modePills[] = {
        {"ct", "出题", kPracticeButtonBounds, true, false},
        {"jl", "记录", kRecordButtonBounds, false, false},
        {"dc", "导出", kExportButtonBounds, false, true},
        {"qcjl", "清除记录", kClearRecordButtonBounds, false, true}};
    for (const auto& pill : modePills) {
        for (const auto& look : looks) {
            if (look.look == Look::Disable && !pill.disabled) continue;
            Raster button(pill.bounds.Width, pill.bounds.Height, MakeRgb(255, 255, 255));
            if (pill.inView)
                buttons.PaintPill(button, pill.caption, look.look, footer);
            else
                buttons.PaintPill(button, pill.caption, look.look);
            keep(std::string(pill.prefix) + "_" + look.name + ".jpg", EncodeJpeg(button, kButtonQuality));
        }
    }
    const struct { const char* prefix; Sign sign; ControlBounds bounds; } greys[] = {
        {"help", Sign::Question, kHelpButtonBounds}, {"tc", Sign::Eject, kQuitButtonBounds}};
    for (const auto& grey : greys) {
        for (const auto& look : looks) {
            if (look.look == Look::Disable) continue;
            Raster button(grey.bounds.Width, grey.bounds.Height, MakeRgb(255, 255, 255));
            buttons.PaintGrey(button, grey.sign, look.look);
            keep(std::string(grey.prefix) + "_" + look.name + ".bmp", EncodeBmp24(button));
        }
    }

    keep("mainicon.bmp", EncodeBmp4(IconPainter::kSize, IconPainter::kSize, IconPainter().Paint(), IconPainter::Palette()));
    source.Write(dir / "embedded_assets.cpp");
}

// The sizes that desktop menus, docks and launchers ask the icon theme for.
void WriteDesktopIcons(const fs::path& dir) {
    const IconPainter icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const fs::path folder = dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(folder);
        WriteFile(folder / "tavo.png", icon.PaintPng(size));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "data" && mode != "embedded" && mode != "icons") {
        std::cerr << "usage: picgen data|embedded|icons DIR\n";
        return 2;
    }
    try {
        const fs::path dir = argv[2];
        fs::create_directories(dir);
        if (mode == "icons") {
            WriteDesktopIcons(dir);
            return 0;
        }
        const TextPainter text;
        if (mode == "data")
            WriteDataFolder(text, dir);
        else
            WriteEmbedded(text, dir);
    } catch (const std::exception& e) {
        std::cerr << "picgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
