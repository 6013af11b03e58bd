/*
 * Covers how the desktop's own scale settings become a factor and how that factor ranks against
 * the monitor's density. `DesktopScale::Requested` takes GDK_SCALE, QT_SCALE_FACTOR and the X
 * resources text, and the first usable one wins, with 0 when none is usable.
 * `DesktopScale::Forced` reads a whole factor that overrides everything. `DisplayScale::Choose`
 * then combines the density, the desktop's factor and the forced one into the factor used for the
 * 640x482 client area.
 */
#include <gtest/gtest.h>

#include "toolkit/backend/DesktopScale.h"
#include "toolkit/backend/DisplayScale.h"

using namespace tk;

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 482;

const char* const kXft192 = "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n";

TEST(DesktopScale, TheFirstSettingMadeGivesTheFactor) {
    // The Xft.dpi factor is the dpi over 96, so 192 gives 2, 144 gives 1.5 and 288 gives 3. Only a
    // line starting with `Xft.dpi` counts, so "myXft.dpi" does not. A setting that cannot be used
    // passes on to the next in order, such as an empty or fractional GDK_SCALE or a negative
    // QT_SCALE_FACTOR. This is why "1.5" and "2" give 2.
    const struct {
        const char* what;
        const char *gdk, *qt, *resources;
        double factor;
    } rows[] = {
        {"nothing set", nullptr, nullptr, nullptr, 0},
        {"no Xft.dpi among the resources", nullptr, nullptr, "Xft.antialias:\t1\n", 0},
        {"Xft.dpi 192", nullptr, nullptr, kXft192, 2},
        {"Xft.dpi 144", nullptr, nullptr, "Xft.dpi:\t144\n", 1.5},
        {"Xft.dpi as the last line without its newline", nullptr, nullptr, "a:\tb\nXft.dpi:\t288", 3},
        {"an unreadable Xft.dpi", nullptr, nullptr, "Xft.dpi:\tlarge\n", 0},
        {"a resource that only ends in Xft.dpi", nullptr, nullptr, "myXft.dpi:\t192\n", 0},
        {"QT_SCALE_FACTOR before Xft.dpi", nullptr, "1.5", kXft192, 1.5},
        {"GDK_SCALE before both", "3", "1.5", kXft192, 3},
        {"GDK_SCALE 1 says 1, whatever Xft.dpi says", "1", nullptr, kXft192, 1},
        {"GDK_SCALE takes whole factors only", "1.5", "2", nullptr, 2},
        {"an empty GDK_SCALE", "", nullptr, kXft192, 2},
        {"a negative QT_SCALE_FACTOR", nullptr, "-2", kXft192, 2},
        {"QT_SCALE_FACTOR with trailing text", nullptr, "2x", nullptr, 0},
        {"QT_SCALE_FACTOR not a number", nullptr, "nan", nullptr, 0},
    };
    // `EXPECT_DOUBLE_EQ` because the factor is fractional, as 1.5 is.
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(DesktopScale::Requested(r.gdk, r.qt, r.resources), r.factor) << r.what;
}

TEST(DesktopScale, TavoScaleForcesOnlyAWholeFactor) {
    const struct {
        const char* text;
        int factor;
    } rows[] = {{nullptr, 0}, {"", 0}, {"1", 1}, {"2", 2}, {" 3 ", 3}, {"0", 0}, {"-2", 0}, {"1.5", 0}, {"two", 0}, {"99", 0}};
    for (const auto& r : rows) EXPECT_EQ(DesktopScale::Forced(r.text), r.factor) << (r.text ? r.text : "unset");
}

TEST(DesktopScale, TheDesktopsWordComesBeforeTheMonitorsDensity) {
    // The `DisplayInfo` initialisers are, in order, `usableWidth`, the usable height, the density
    // in dpi, the desktop's factor and the forced factor. A density of 0 stands for unknown.
    const struct {
        const char* what;
        DisplayInfo display;
        int factor;
    } rows[] = {
        {"Xft.dpi 192 on a server that reports no density", {3840, 2160, 0, 2}, 2},
        {"the desktop says 1 on a dense monitor", {3840, 2160, 192, 1}, 1},
        {"the desktop says 2 on a monitor that claims 96 dpi", {3840, 2160, 96, 2}, 2},
        {"the desktop's 1.5 rounds as a density does", {3840, 2160, 0, 1.5}, 2},
        {"the desktop's factor still leaves the margin", {1920, 1080, 0, 2}, 1},
        {"a forced factor is taken as it is", {1920, 1080, 96, 1, 2}, 2},
        {"forced beats the desktop", {3840, 2160, 192, 2, 3}, 3},
        {"forced also without any display figures", {0, 0, 0, 0, 2}, 2},
    };
    // The desktop's factor replaces the density, rounded as a density would be, so 1.5 gives 2. It
    // must still fit with a margin: at 1920x1080, twice 482 is 964, and 964 x 1.25 = 1205 > 1080,
    // so 2 falls to 1. A forced factor skips that margin check.
    for (const auto& r : rows)
        EXPECT_EQ(DisplayScale::Choose(r.display, kClientWidth, kClientHeight).Factor(), r.factor) << r.what;
}

}  // namespace
