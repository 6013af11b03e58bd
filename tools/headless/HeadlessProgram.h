#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MainFormGeometry.h"
#include "tools/headless/MemoryPageStorage.h"
#include "toolkit/Application.h"
#include "toolkit/QueueBackend.h"

// The whole program on the backend without a display, as the executable starts it: the data
// folder given (the one holding tupian/), the fonts of a build and the program's stand-ins for
// the faces it names. Tests, benchmarks and the text bake drive it with the mouse calls below.
// The mode 讲解 keeps its record as the page does, in a page storage held here in memory, which
// every launch of this program shares; practice poses its pairs in the order of a fixed seed.
class HeadlessProgram {
public:
    HeadlessProgram(std::filesystem::path folder, std::filesystem::path fonts);
    ~HeadlessProgram();
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    // Ends the running program and starts it anew over the same folder, as a second launch of
    // the program would: fresh exercise state, window and error boxes. With explain, as the
    // program started with --explain.
    void Relaunch(bool explain = false);

    // Where the record is kept, for every launch of this program.
    MemoryPageStorage& pageStorage() { return pageStorage_; }
    // The seed of the practice order from the next launch on.
    void SetPracticeSeed(std::uint64_t seed) { practiceSeed_ = seed; }
    static constexpr std::uint64_t kPracticeSeed = 1;

    tk::QueueBackend& backend() { return *backend_; }
    tk::TApplication& app() { return *app_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path DataFile(const std::string& name) const { return folder_ / "tupian" / name; }

    // Window coordinates; each call dispatches at once.
    void Move(int x, int y);
    // pointer: what presses; a finger's or a pen's press may be aimed elsewhere by the window.
    void Down(int x, int y, tk::TMouseButton b = tk::mbLeft, tk::TPointerKind pointer = tk::pkMouse);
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

protected:
    // Ends the running program; its window and the main form are gone afterwards.
    void End();

private:
    void Launch(bool explain = false);
    void Pump();

    std::filesystem::path folder_;
    std::filesystem::path fonts_;
    MemoryPageStorage pageStorage_;
    std::uint64_t practiceSeed_ = kPracticeSeed;
    tk::QueueBackend* backend_ = nullptr;
    std::unique_ptr<tk::TApplication> app_;
};
