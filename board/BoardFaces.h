#pragma once

#include <string>

// The faces the board's texts name: the conditions in one, the other captions and the
// judgements in the other.
inline const std::string kConditionFace = "times new roman";
inline const std::string kElementFace = "华文细黑";
