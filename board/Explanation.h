#pragma once

#include <optional>
#include <string>

// Values of x and y that the lesson offers as a counterexample.
struct Witness {
    double X = 0;
    double Y = 0;
};

// Whether a is simpler than b: integers before halves, then fewer values other than 0, then a
// smaller |x|+|y|, then a smaller |x|, then x positive before negative, then y positive before
// negative. No two different witnesses tie.
bool SimplerWitness(const Witness& a, const Witness& b);

// The simplest (x, y), each an integer or a half from -5 to 5, for which condition `when` holds
// and condition `then` does not; none when the implication holds on all of them.
std::optional<Witness> FindWitness(int when, int then);

// The texts below are made once and kept, so that drawing them allocates nothing; each is
// empty for anything but an ordered pair of different conditions.

// For a false implication a => b its simplest counterexample, e.g. for x²=y² => x=y
// "x=1, y=-1: x²=y² 成立，x=y 不成立"; empty for a true one.
const std::string& Counterexample(int a, int b);

// For a true implication a => b why it holds, in one short line ("两边同时平方"); empty for a
// false one.
const std::string& ReasonItHolds(int a, int b);

// What shows the line a => b judged wrong: the counterexample of a false line, the reason of a
// true one.
const std::string& WhyLine(int a, int b);

// From the two verdicts to the relation P has to Q, e.g. "p⇒q 是真命题，q⇒p 是假命题，所以 p 是 q
// 的充分非必要条件".
const std::string& RelationRule(int p, int q);
