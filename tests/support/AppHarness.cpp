#include "tests/support/AppHarness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include "app/FontStandIns.h"
#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "toolkit/Form.h"
#include "toolkit/text/TextRenderer.h"

namespace fs = std::filesystem;

namespace {

// Every test and benchmark that links the harness draws with the program's stand-ins, whether
// it launches the program or draws text by itself.
[[maybe_unused]] const bool kStandIns = (UseFontStandIns(), true);

}  // namespace

const ExerciseState& State() { return Form1->BoardExercise().State(); }

fs::path AppHarness::BuiltData() {
    const char* build = std::getenv("TAVO_BUILD_DIR");
    return fs::path(build ? build : TAVO_BUILD_DIR) / "tupian";
}

AppHarness::AppHarness(std::initializer_list<const char*> missing, Prepare prepare) {
    static std::atomic<int> counter{0};
    folder_ = fs::temp_directory_path() /
              ("tavo-app-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "tupian");
    for (const char* f : {"screen.jpg", "back.jpg", "text1.bmp", "tishi.bmp"})
        fs::copy_file(BuiltData() / f, folder_ / "tupian" / f);
    for (const char* f : missing) fs::remove(folder_ / "tupian" / f);
    if (prepare) prepare(folder_);
    Launch();
}

void AppHarness::Relaunch(bool explain) {
    app_.reset();
    Form1 = nullptr;
    Launch(explain);
}

void AppHarness::Launch(bool explain) {
    // The fonts come from the build, not the scratch copy: text may load a face long after a
    // scratch folder is gone.
    tk::text::AddFontFolder((BuiltData().parent_path() / "fonts").string());
    backend_ = new tk::QueueBackend;
    app_ = std::make_unique<tk::TApplication>(std::unique_ptr<tk::Backend>(backend_));
    app_->CreateForm(Form1, ProgramConfig{folder_.string() + "/", explain});
    app_->ShowMainForm();
}

AppHarness::~AppHarness() {
    app_.reset();
    Form1 = nullptr;
    std::error_code ec;
    fs::permissions(folder_ / "tupian", fs::perms::owner_all, ec);
    fs::remove_all(folder_, ec);
}

void AppHarness::Break(const std::string& name, const std::string& bytes) {
    std::error_code ec;
    fs::remove_all(DataFile(name), ec);
    std::ofstream(DataFile(name), std::ios::binary) << bytes;
}

void AppHarness::Remove(const std::string& name) { fs::remove_all(DataFile(name)); }

void AppHarness::Restore(const std::string& name) {
    std::error_code ec;
    fs::remove_all(DataFile(name), ec);
    fs::copy_file(BuiltData() / name, DataFile(name));
}

void AppHarness::Pump() { app_->ProcessMessages(); }

void AppHarness::Move(int x, int y) {
    backend_->Move(x, y);
    Pump();
}

void AppHarness::Down(int x, int y, tk::TMouseButton b) {
    backend_->Down(x, y, b);
    Pump();
}

void AppHarness::Up(int x, int y, tk::TMouseButton b) {
    backend_->Up(x, y, b);
    Pump();
}

void AppHarness::Cancel() {
    backend_->Cancel();
    Pump();
}

void AppHarness::Click(int x, int y, tk::TMouseButton b) {
    Move(x, y);
    Down(x, y, b);
    Up(x, y, b);
}

void AppHarness::Drag(int fromX, int fromY, int toX, int toY) {
    constexpr int kBoardTop = kBoardBounds.Top;
    Move(fromX, fromY + kBoardTop);
    Down(fromX, fromY + kBoardTop);
    for (int i = 1; i <= 3; ++i)
        Move(fromX + (toX - fromX) * i / 3, fromY + kBoardTop + (toY - fromY) * i / 3);
    Up(toX, toY + kBoardTop);
}

const tk::PixelImage& AppHarness::Frame() {
    Pump();
    return backend_->LastFrame();
}
