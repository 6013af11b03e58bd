#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/picgen/ImageFiles.h"

namespace picgen {

// Writes the C++ source that builds the named files into the program and serves them
// through assets::Get.
class SourceWriter {
public:
    void Add(std::string name, Bytes bytes);
    void Write(const std::filesystem::path& path) const;

private:
    std::vector<std::pair<std::string, Bytes>> files_;
};

}  // namespace picgen
