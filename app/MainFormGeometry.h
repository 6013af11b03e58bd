#pragma once

// Where the main window's controls stand, in window pixels. The layout, the picture generator
// (which draws the buttons' pictures at these sizes), the tests and the benchmarks read these.

struct ControlBounds {
    int Left, Top, Width, Height;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr int CentreX() const { return Left + Width / 2; }
    constexpr int CentreY() const { return Top + Height / 2; }
};

constexpr int kFormWidth = 640;
constexpr int kFormHeight = 482;

constexpr ControlBounds kBoardBounds{0, 104, 640, 336};       // Ihuitu
constexpr ControlBounds kTextStripBounds{8, 446, 347, 27};    // Iwenzi
constexpr ControlBounds kTipStripBounds{381, 442, 254, 34};   // tishi
constexpr ControlBounds kPaletteButtonBounds{57, 448, 76, 23};  // cmdysk
constexpr ControlBounds kHelpButtonBounds{524, 26, 34, 17};     // cmdhelp
constexpr ControlBounds kQuitButtonBounds{577, 26, 34, 17};     // Cmdtc
constexpr ControlBounds kClearButtonBounds{240, 450, 62, 21};   // cmdqc
// Only in the mode 讲解: practice and the record view in the band below the board, each in the
// middle of a gap between the controls there; export and clearing the record in the record
// view's footer, right of its message lines.
constexpr ControlBounds kPracticeButtonBounds{159, 450, 56, 21};      // cmdct
constexpr ControlBounds kRecordButtonBounds{314, 450, 56, 21};        // cmdjl
constexpr ControlBounds kExportButtonBounds{470, 397, 56, 21};        // cmddc
constexpr ControlBounds kClearRecordButtonBounds{540, 397, 84, 21};   // cmdqcjl
