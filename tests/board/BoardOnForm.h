#pragma once

#include <cstdlib>
#include <string>

#include "app/MainFormGeometry.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

// The board picture that the build puts in its data folder.
inline std::string BoardFile() {
    const char* build = std::getenv("TAVO_BUILD_DIR");
    return std::string(build ? build : TAVO_BUILD_DIR) + "/tupian/text1.bmp";
}

// A board image where the main window has it, on a form of the window's size.
struct BoardOnForm {
    BoardOnForm() {
        form.SetClientSize(kFormWidth, kFormHeight);
        board.SetBounds(kBoardBounds.Left, kBoardBounds.Top, kBoardBounds.Width, kBoardBounds.Height);
        board.SetAutoSize(true);
    }

    tk::TForm form;
    tk::TImage board{&form};
};
