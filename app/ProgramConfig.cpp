#include "app/ProgramConfig.h"

#include "toolkit/Application.h"

ProgramConfig ProgramConfig::BesideExecutable() { return {tk::TApplication::ExeFolder()}; }
