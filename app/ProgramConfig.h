#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "board/RecordStorage.h"

// What the program is started with, handed to the main window at its creation. The program
// keeps no settings: its data lie beside the executable, and a test starts it over a scratch
// copy of them instead. Its one argument, --explain, starts it in the mode 讲解. Each entry
// (desktop, page, tests) says where the mode's record is kept.
struct ProgramConfig {
    // The folder of the data files, with its trailing separator. Every data file is read
    // through it, on every drag move too, so it is fixed once at start.
    std::string baseFolder;
    // Start in the mode 讲解.
    bool explain = false;
    // Where the pupil's record is kept in the mode 讲解; the window reads it only once the mode
    // is on. Required.
    std::shared_ptr<RecordStorage> records{};
    // Shuffles the order in which practice poses the pairs: the time at start, in the program.
    std::uint64_t practiceSeed = 0;

    // The installed program's configuration: the data files lie in the executable's folder.
    static ProgramConfig BesideExecutable();
    // Takes the program's arguments (without its name); false, taking nothing, for any
    // argument it does not know.
    bool TakeArguments(std::span<const char* const> arguments);
};

// What the program prints when it does not know an argument, before it ends with status 2.
inline constexpr const char* kUsage = "usage: tavo [--explain]\n";
