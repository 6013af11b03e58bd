#pragma once

#include <string>

// Shows the help at its default topic without waiting: the compiled help file in the first CHM
// viewer found on PATH, or else its HTML copy in the desktop's browser. The viewer it starts is
// reused: while it runs, asking again brings it to the front, or does nothing where it cannot.
class HelpViewer {
public:
    HelpViewer() = default;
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
    // A handle on the viewer's process that stays valid after it ends; -1 when none is held,
    // and also where the system gives no such handle, so that each request starts a viewer.
    int process_ = -1;
    // Its process number, which names its windows.
    int processId_ = 0;
};
