#pragma once

#include <memory>
#include <string>

// Shows the help at its default topic without waiting: the compiled help file in the first CHM
// viewer found on PATH, or else its HTML copy in the desktop's browser. The viewer it starts is
// reused: while it runs, asking again brings it to the front, or does nothing where it cannot.
class HelpViewer {
public:
    HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;
    // Leaves the viewer open.
    ~HelpViewer();

    // Starts the viewer, or brings the one started last to the front while it still runs.
    // Throws when nothing can show the help.
    void Open(const std::string& chmPath, const std::string& htmlPath);
    // Whether the viewer started last is still running.
    bool Running() const;

private:
    // What the platform keeps of the viewer it started last; none before the first.
    struct Viewer;
    std::unique_ptr<Viewer> viewer_;
};
