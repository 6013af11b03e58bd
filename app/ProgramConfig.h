#pragma once

#include <string>

// What the program is started with, handed to the main window at its creation. The program
// reads no arguments and keeps no settings: its data lie beside the executable, and a test
// starts it over a scratch copy of them instead.
struct ProgramConfig {
    // The folder of the data files, with its trailing separator. Every data file is read
    // through it, on every drag move too, so it is fixed once at start.
    std::string baseFolder;

    // The installed program's configuration: the data files lie in the executable's folder.
    static ProgramConfig BesideExecutable();
};
