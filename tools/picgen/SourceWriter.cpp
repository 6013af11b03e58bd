#include "tools/picgen/SourceWriter.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace picgen {

namespace {

// A string literal rather than a brace list of numbers: the compiler reads it many times faster.
// Every byte that is not plain printable text becomes a three-digit octal escape, which can
// never swallow the character after it.
void WriteLiteral(std::ostream& out, const Bytes& bytes) {
    constexpr std::size_t kPerLine = 96;
    for (std::size_t start = 0; start < bytes.size(); start += kPerLine) {
        out << "    \"";
        for (std::size_t i = start; i < std::min(bytes.size(), start + kPerLine); ++i) {
            const unsigned char c = bytes[i];
            const bool plain = c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?';
            if (plain) {
                out << static_cast<char>(c);
            } else {
                const char digits[] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                                       static_cast<char>('0' + (c & 7)), '\0'};
                out << digits;
            }
        }
        out << "\"\n";
    }
}

}  // namespace

void SourceWriter::Add(std::string name, Bytes bytes) { files_.emplace_back(std::move(name), std::move(bytes)); }

void SourceWriter::Write(const std::filesystem::path& path) const {
    std::ostringstream out;
    out << "// Written by picgen at build time from its drawing code; edit the generator, not this file.\n"
           "#include \"assets/EmbeddedAssets.h\"\n\n"
           "#include <stdexcept>\n#include <string>\n\n"
           "namespace {\n\n";
    for (std::size_t i = 0; i < files_.size(); ++i) {
        out << "// " << files_[i].first << ", " << files_[i].second.size() << " bytes\n";
        out << "const char kFile" << i << "[] =\n";
        WriteLiteral(out, files_[i].second);
        out << "    ;\n\n";
    }
    out << "struct Entry {\n    std::string_view name;\n    const char* data;\n    std::size_t size;\n};\n\n"
           "const Entry kEntries[] = {\n";
    // The size is stored apart: the literal's own size counts its terminating zero.
    for (std::size_t i = 0; i < files_.size(); ++i)
        out << "    {\"" << files_[i].first << "\", kFile" << i << ", " << files_[i].second.size() << "},\n";
    out << "};\n\n}  // namespace\n\n"
           "std::span<const std::byte> assets::Get(std::string_view name) {\n"
           "    for (const Entry& entry : kEntries) {\n"
           "        if (entry.name == name) return {reinterpret_cast<const std::byte*>(entry.data), entry.size};\n"
           "    }\n"
           "    throw std::out_of_range(\"no embedded picture named \" + std::string(name));\n"
           "}\n";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out.str();
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace picgen
