#include "tests/support/AppHarness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>

#include "app/FontStandIns.h"
#include "app/Unit1.h"

namespace fs = std::filesystem;

namespace {

// Every test and benchmark that links the harness draws with the program's stand-ins, whether
// it launches the program or draws text by itself.
[[maybe_unused]] const bool kStandIns = (UseFontStandIns(), true);

}  // namespace

const ExerciseState& State() { return Form1->BoardExercise().State(); }

bool LessonShown() {
    const std::set<tk::TControl*> mode{Form1->cmdct, Form1->cmdjl, Form1->Ijilu, Form1->cmddc, Form1->cmdqcjl};
    for (tk::TControl* c : Form1->Controls())
        if (c->Visible() == mode.contains(c)) return false;
    return Form1->Started();
}

fs::path AppHarness::BuiltData() {
    const char* build = std::getenv("TAVO_BUILD_DIR");
    return fs::path(build ? build : TAVO_BUILD_DIR) / "tupian";
}

// The fonts come from the build, not the scratch copy: text may load a face long after a
// scratch folder is gone.
AppHarness::AppHarness(std::initializer_list<const char*> missing, Prepare prepare)
    : HeadlessProgram(Scratch(missing, prepare), BuiltData().parent_path() / "fonts") {}

fs::path AppHarness::Scratch(std::initializer_list<const char*> missing, const Prepare& prepare) {
    static std::atomic<int> counter{0};
    const fs::path folder = fs::temp_directory_path() /
                            ("tavo-app-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder / "tupian");
    for (const char* f : {"screen.jpg", "back.jpg", "text1.bmp", "tishi.bmp"})
        fs::copy_file(BuiltData() / f, folder / "tupian" / f);
    for (const char* f : missing) fs::remove(folder / "tupian" / f);
    if (prepare) prepare(folder);
    return folder;
}

AppHarness::~AppHarness() {
    // The program ends before its folder goes.
    End();
    std::error_code ec;
    fs::permissions(folder() / "tupian", fs::perms::owner_all, ec);
    fs::remove_all(folder(), ec);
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
