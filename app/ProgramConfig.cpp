/*
 * Builds the installed program's configuration and reads its command line, which accepts nothing
 * but repeats of --explain.
 */
#include "app/ProgramConfig.h"

#include <string_view>

#include "toolkit/Application.h"

ProgramConfig ProgramConfig::BesideExecutable() {
    ProgramConfig config;
    config.baseFolder = tk::TApplication::ExeFolder();
    return config;
}

bool ProgramConfig::TakeArguments(std::span<const char* const> arguments) {
    for (const char* argument : arguments)
        if (std::string_view(argument) != "--explain") return false;
    // With no arguments, explain keeps its current value.
    if (!arguments.empty()) explain = true;
    return true;
}
