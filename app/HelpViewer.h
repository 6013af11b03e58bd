#pragma once

#include <string>

// Shows the help at its default topic without waiting: the compiled help file in the first CHM
// viewer found on PATH, or else its HTML copy in the desktop's browser. Throws when nothing
// can show it.
void OpenHelpFile(const std::string& chmPath, const std::string& htmlPath);

// The CHM viewer that OpenHelpFile would start, or an empty string.
std::string FindHelpViewer();
