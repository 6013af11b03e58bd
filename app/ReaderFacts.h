#pragma once

#include <string>
#include <vector>

#include "board/ExerciseState.h"
#include "toolkit/Action.h"
#include "toolkit/Types.h"

// All that the lesson tells a screen reader depends on: the screen shown, the board's state,
// the tip strip's words, the window's size and which buttons are in the ring. Kept so that a
// round of events that changed none of it (most pointer moves) is told nothing.
class ReaderFacts {
public:
    // Takes the facts as they are now; true when they differ from those last taken. board is
    // null while no exercise can be reached.
    bool Take(bool started, bool recordShown, const ExerciseState* board, const std::string& tip,
              const tk::TRect& window, const std::vector<tk::Action>& actions);

private:
    bool Same(bool started, bool recordShown, const ExerciseState* board, const std::string& tip,
              const tk::TRect& window, const std::vector<tk::Action>& actions) const;

    bool taken_ = false;
    bool started_ = false;
    bool recordShown_ = false;
    bool hasBoard_ = false;
    ExerciseState board_;
    std::string tip_;
    tk::TRect window_{};
    std::vector<bool> inRing_;
};
