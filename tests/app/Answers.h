#pragma once

#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "tests/support/AppHarness.h"

// What the exercise shows at the end of a script: its stage, what each slot holds (0 empty)
// and the two verdict flags.
struct Answers {
    int stage;
    int p = 0, q = 0, forward = 0, converse = 0, relation = 0;
    bool forwardRight = false, converseRight = false;
};

// What a slot holds: its element, or 0 when empty.
inline int Held(int slot) { return State().Slot(slot).Filled ? State().Slot(slot).Content : 0; }

inline void ExpectAnswers(const Answers& e) {
    EXPECT_EQ(State().Stage, e.stage);
    EXPECT_EQ(Held(SlotP), e.p);
    EXPECT_EQ(Held(SlotQ), e.q);
    EXPECT_EQ(Held(SlotForward), e.forward);
    EXPECT_EQ(Held(SlotConverse), e.converse);
    EXPECT_EQ(Held(SlotRelation), e.relation);
    EXPECT_EQ(State().ForwardCorrect, e.forwardRight);
    EXPECT_EQ(State().ConverseCorrect, e.converseRight);
}
