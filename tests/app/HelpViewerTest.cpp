#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/MainFormGeometry.h"
#include "tests/support/AppHarness.h"
#include "tests/support/PathGuard.h"
#include "tests/support/StandInViewer.h"

using namespace tk;
namespace fs = std::filesystem;

namespace {

// The help button and F1 reuse the viewer they started: while it is open they start no other
// but bring it to the front, and once it has been closed they open it again.
TEST(HelpViewer, OneViewerWhileItIsOpen) {
    AppHarness h({}, [](const fs::path& folder) { stand_in_viewer::Install(folder, stand_in_viewer::Closing::WhenTold); });
    const PathGuard path(stand_in_viewer::Bin(h.folder()));
    h.Start();
    h.Click(kHelpButtonBounds);
    ASSERT_EQ(stand_in_viewer::WaitForCalls(h.folder(), 1).size(), 1u);
    const std::vector<int> viewer = stand_in_viewer::Processes(h.folder());
    ASSERT_EQ(viewer.size(), 1u);
    h.Click(kHelpButtonBounds);
    h.backend().Key(kF1);
    h.Frame();
    EXPECT_EQ(h.backend().raised, std::vector<int>({viewer[0], viewer[0]})) << "each press raises the open viewer";
    // Whatever those two started has been forked by now; closing the first viewer ends it too.
    stand_in_viewer::CloseAll(h.folder());

    h.Click(kHelpButtonBounds);
    stand_in_viewer::WaitForCalls(h.folder(), 2);
    stand_in_viewer::CloseAll(h.folder());
    EXPECT_EQ(stand_in_viewer::Calls(h.folder()).size(), 2u) << "one viewer while open, one after it closed";
    EXPECT_EQ(h.backend().raised.size(), 2u) << "a press after the viewer closed raises nothing";
    EXPECT_TRUE(h.backend().boxes.empty()) << "a press while the viewer is open says nothing";
}

// The help file's path is the program's folder and the file's name, with one separator between.
TEST(HelpViewer, TheViewerGetsThePathWithOneSeparator) {
    AppHarness h({}, [](const fs::path& folder) { stand_in_viewer::Install(folder); });
    const PathGuard path(stand_in_viewer::Bin(h.folder()));
    h.Start();
    h.Click(kHelpButtonBounds);
    const auto calls = stand_in_viewer::WaitForCalls(h.folder(), 1);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 1u);
    std::string folder = h.folder().string();
    if (!folder.ends_with('/')) folder += '/';
    EXPECT_EQ(calls[0][0], folder + "help.CHM");
}

}  // namespace
