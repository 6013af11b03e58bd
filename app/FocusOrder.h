#pragma once

#include <functional>
#include <vector>

#include "board/Exercise.h"
#include "toolkit/Action.h"
#include "toolkit/FocusTarget.h"

// Whether an action's button is in the ring: it shows and can be pressed.
bool InRing(const tk::Action& action);

// What Tab reaches, in reading order. On the title screen: the whole window, which starts the
// lesson (start). In the lesson: the board's targets, then the buttons of the actions that show
// and are enabled, in the table's order, the palette first as the prompt asks.
std::vector<tk::FocusTarget> LessonFocusOrder(bool started, const tk::TRect& window, const std::function<void()>& start,
                                              Exercise* exercise, const std::vector<tk::Action>& actions);
