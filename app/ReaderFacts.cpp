/*
 * Remembers the facts a screen reader was last told about. Take checks the current facts against
 * them through Same, and copies them in as the new baseline only when something differs.
 */
#include "app/ReaderFacts.h"

#include "app/FocusOrder.h"

// Compared in place before anything is copied: a move during a drag allocates nothing here.
bool ReaderFacts::Same(bool started, bool recordShown, const ExerciseState* board, const std::string& tip,
                       const tk::TRect& window, const std::vector<tk::Action>& actions) const {
    // The first Take always reports a change, since nothing has been taken yet.
    if (!taken_ || started != started_ || recordShown != recordShown_ || window != window_ || tip != tip_)
        return false;
    // The board counts as changed when it appears, disappears, or compares unequal.
    if ((board != nullptr) != hasBoard_ || (board && !(*board == board_))) return false;
    if (actions.size() != inRing_.size()) return false;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (InRing(actions[i]) != inRing_[i]) return false;
    return true;
}

bool ReaderFacts::Take(bool started, bool recordShown, const ExerciseState* board, const std::string& tip,
                       const tk::TRect& window, const std::vector<tk::Action>& actions) {
    if (Same(started, recordShown, board, tip, window, actions)) return false;
    taken_ = true;
    started_ = started;
    recordShown_ = recordShown;
    hasBoard_ = board != nullptr;
    board_ = board ? *board : ExerciseState{};
    tip_ = tip;
    window_ = window;
    // Only each action's place in the ring is kept, so a change in the number of actions also
    // counts as a difference.
    inRing_.resize(actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) inRing_[i] = InRing(actions[i]);
    return true;
}
