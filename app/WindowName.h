#pragma once

// The name window lists, docks and task switchers show for the lesson: the desktop entry's
// Chinese name. The borderless window's own caption is never shown anywhere.
inline constexpr const char* kWindowName = "命题与充分必要条件";
