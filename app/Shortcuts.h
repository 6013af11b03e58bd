#pragma once

#include "toolkit/Types.h"

class TForm1;

// Keys that work on every screen, wherever the focus is: F1 the help, Ctrl+Q quit, F11 full
// screen on and off, Esc back to the window. Each does what its button does. True when the
// key was one of them.
bool HandleShortcut(TForm1& form, tk::TKey key, tk::TShiftState shift);
