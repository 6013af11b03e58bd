#pragma once

#include <vector>

#include "toolkit/FocusTarget.h"

class TForm1;

// What Tab reaches, in reading order. On the title screen: the whole title picture, which
// starts the lesson. In the lesson: the board's targets, then the four buttons, the palette
// first as the prompt asks.
std::vector<tk::FocusTarget> LessonFocusOrder(TForm1& form);
