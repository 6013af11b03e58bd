#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/MainFormGeometry.h"
#include "board/ExerciseState.h"
#include "toolkit/Application.h"
#include "toolkit/QueueBackend.h"

// The state of the running program's exercise.
const ExerciseState& State();

// The whole program on a backend without a display, reading a scratch copy of the data folder
// that a test may break and mend.
class AppHarness {
public:
    // Runs on the scratch folder after the data files are copied, before the window is created.
    using Prepare = std::function<void(const std::filesystem::path& folder)>;

    // The files named in missing are removed before the window is created; prepare then runs.
    explicit AppHarness(std::initializer_list<const char*> missing = {}, Prepare prepare = {});
    ~AppHarness();

    // The build's data folder (its tupian/), from which the scratch folder is copied.
    static std::filesystem::path BuiltData();
    // Ends the running program and starts it anew over the same scratch folder, as a second
    // launch of the program would: fresh exercise state, window and error boxes. With explain,
    // as the program started with --explain.
    void Relaunch(bool explain = false);

    tk::QueueBackend& backend() { return *backend_; }
    tk::TApplication& app() { return *app_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path DataFile(const std::string& name) const { return folder_ / "tupian" / name; }
    // Replaces a data file by the given bytes.
    void Break(const std::string& name, const std::string& bytes);
    void Remove(const std::string& name);
    void Restore(const std::string& name);

    // Window coordinates; each call dispatches at once.
    void Move(int x, int y);
    void Down(int x, int y, tk::TMouseButton b = tk::mbLeft);
    void Up(int x, int y, tk::TMouseButton b = tk::mbLeft);
    void Click(int x, int y, tk::TMouseButton b = tk::mbLeft);
    // The held press cancelled, as a browser's pointercancel or a lost release gives it.
    void Cancel();
    // The same at the middle of a control.
    void Move(const ControlBounds& c) { Move(c.CentreX(), c.CentreY()); }
    void Down(const ControlBounds& c) { Down(c.CentreX(), c.CentreY()); }
    void Up(const ControlBounds& c) { Up(c.CentreX(), c.CentreY()); }
    void Click(const ControlBounds& c) { Click(c.CentreX(), c.CentreY()); }
    // Board coordinates: a left drag with a few moves on the way.
    void Drag(int fromX, int fromY, int toX, int toY);
    // The first left click on the title screen.
    void Start() { Click(320, 240); }

    // The frame the window shows now.
    const tk::PixelImage& Frame();

private:
    void Launch(bool explain = false);
    void Pump();

    std::filesystem::path folder_;
    tk::QueueBackend* backend_;
    std::unique_ptr<tk::TApplication> app_;
};
