#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "board/ExerciseState.h"
#include "tools/headless/HeadlessProgram.h"

// The state of the running program's exercise.
const ExerciseState& State();

// The lesson screen shows, with the mode 讲解 off: every control but those of the mode.
bool LessonShown();

// The whole program on a backend without a display, reading a scratch copy of the data folder
// that a test may break and mend.
class AppHarness : public HeadlessProgram {
public:
    // Runs on the scratch folder after the data files are copied, before the window is created.
    using Prepare = std::function<void(const std::filesystem::path& folder)>;

    // The files named in missing are removed before the window is created; prepare then runs.
    explicit AppHarness(std::initializer_list<const char*> missing = {}, Prepare prepare = {});
    ~AppHarness();

    // The build's data folder (its tupian/), from which the scratch folder is copied.
    static std::filesystem::path BuiltData();

    // Replaces a data file by the given bytes.
    void Break(const std::string& name, const std::string& bytes);
    void Remove(const std::string& name);
    void Restore(const std::string& name);

private:
    // Makes a fresh scratch folder with the data files, less the missing ones, and prepares it.
    static std::filesystem::path Scratch(std::initializer_list<const char*> missing, const Prepare& prepare);
};
