#pragma once

#include <string>

namespace tk {

// The scale the user gave the desktop, read from the settings that toolkits share. Each reader
// takes the setting's raw text (null when it is not set), so the rules hold without a desktop.
class DesktopScale {
public:
    // The factor the desktop asks for, from the first setting that gives one: GDK_SCALE, then
    // QT_SCALE_FACTOR, then the X resource Xft.dpi (in the resource database's text) against
    // 96 dpi. 0 when none does.
    static double Requested(const char* gdkScale, const char* qtScaleFactor, const char* xResources);
    // TAVO_SCALE: a whole factor of 1 or more that overrides everything; 0 when unset or unusable.
    static int Forced(const char* tavoScale);

private:
    // The number that the whole text spells, when it is positive and finite; 0 otherwise.
    static double Positive(const std::string& text);
    static std::string XftDpi(const char* xResources);
};

}  // namespace tk
