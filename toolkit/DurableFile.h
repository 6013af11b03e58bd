#pragma once

#include <filesystem>
#include <string_view>

namespace tk {

// Replaces the file at path by contents so that the path holds either its old contents or all
// of the new ones, whatever happens meanwhile (an error, a crash, a kill): the contents go to a
// new hidden file in the same folder, which is flushed to the disk and then renamed over the
// old one. When a step fails this throws std::system_error, having removed the new file and
// left the old one as it was. A kill in the middle can leave the new file behind, never a cut
// one under path.
void WriteFileDurably(const std::filesystem::path& path, std::string_view contents);

}  // namespace tk
