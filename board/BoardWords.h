#pragma once

#include <string>

// The judgements the board writes in red, as the board draws them and a screen reader says them.
// Made once: a drag move measures and draws them many times and allocates nothing.
inline const std::string kJudgementWrong = "判断错误";
inline const std::string kJudgementRight = "判断正确";

inline const std::string& JudgementText(bool right) { return right ? kJudgementRight : kJudgementWrong; }
