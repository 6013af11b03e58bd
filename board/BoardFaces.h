#pragma once

#include <string>

#include "toolkit/Types.h"

// The faces the board's texts name: the conditions in one, the other captions and the
// judgements in the other.
inline const std::string kConditionFace = "times new roman";
inline const std::string kElementFace = "华文细黑";

// The explanation area's text: the Chinese face at this size, calm dark for a remark and the
// judgements' red for a mistake.
constexpr int kExplanationSize = 12;
constexpr tk::TColor kExplanationCalm = tk::RGB(20, 70, 84);
constexpr tk::TColor kExplanationMistake = tk::clRed;
