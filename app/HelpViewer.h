#pragma once

#include <string>

// Asks the first CHM viewer found on PATH to show the help file at its default topic, without
// waiting for it. Throws when no viewer is installed.
void OpenHelpFile(const std::string& path);

// The viewer that OpenHelpFile would start, or an empty string.
std::string FindHelpViewer();
