#pragma once

#include <memory>

#include "toolkit/Backend.h"

namespace tk {

// Creates the native backend; the window opens only when the application runs.
std::unique_ptr<Backend> CreateSdlBackend();

}  // namespace tk
