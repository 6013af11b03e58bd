/*
 * Turns the raw text of the desktop's scale settings into a factor. Requested tries GDK_SCALE,
 * then QT_SCALE_FACTOR, then the Xft.dpi line that XftDpi finds in the resource text. Forced
 * accepts only whole factors from 1 to 16. Every value is parsed by Positive, so bad text counts
 * as unset.
 */
#include "toolkit/backend/DesktopScale.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "toolkit/backend/DisplayScale.h"

namespace tk {

// Spaces and tabs are trimmed from both ends. The rest must parse whole, so "2x", NaN, infinity
// and values of zero or less all give 0.
double DesktopScale::Positive(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return 0;
    const std::string number = text.substr(first, last - first + 1);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size() || !std::isfinite(value) || value <= 0) return 0;
    return value;
}

std::string DesktopScale::XftDpi(const char* xResources) {
    if (!xResources) return {};
    std::istringstream lines(xResources);
    for (std::string line; std::getline(lines, line);) {
        static const std::string kName = "Xft.dpi:";
        // The first line that starts with the name counts; its remainder keeps leading spaces,
        // which Positive trims.
        if (line.compare(0, kName.size(), kName) == 0) return line.substr(kName.size());
    }
    return {};
}

double DesktopScale::Requested(const char* gdkScale, const char* qtScaleFactor, const char* xResources) {
    // GTK takes only whole factors.
    if (gdkScale) {
        const double gdk = Positive(gdkScale);
        // A fractional GDK_SCALE such as "1.5" is skipped, and the next setting decides.
        if (gdk >= 1 && gdk == std::floor(gdk)) return gdk;
    }
    if (qtScaleFactor)
        if (const double qt = Positive(qtScaleFactor); qt > 0) return qt;
    // Example: Xft.dpi of 144 gives 144 / 96 = 1.5.
    if (const double dpi = Positive(XftDpi(xResources)); dpi > 0) return dpi / DisplayScale::kDesignDpi;
    return 0;
}

int DesktopScale::Forced(const char* tavoScale) {
    if (!tavoScale) return 0;
    const double factor = Positive(tavoScale);
    // "2.0" gives 2; "20" and "1.5" give 0.
    if (factor < 1 || factor != std::floor(factor) || factor > 16) return 0;
    return static_cast<int>(factor);
}

}  // namespace tk
