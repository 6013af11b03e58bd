/*
 * Reads, writes and offers page data by calling the page's TavoPage script. Reads take two calls:
 * first the size, then the bytes into a string sized here.
 */
#include "web/BrowserPageStorage.h"

#include <emscripten.h>

std::optional<std::string> BrowserPageStorage::Read(const std::string& name) {
    // The page holds the value's bytes between the two calls: first their number, then the bytes.
    const int size = EM_ASM_INT({ return TavoPage.read(UTF8ToString($0)); }, name.c_str());
    // A negative size means the page holds no value under that name.
    if (size < 0) return std::nullopt;
    // Sized first, so takeRead has room for exactly the reported bytes.
    std::string text(std::size_t(size), '\0');
    EM_ASM({ TavoPage.takeRead($0); }, text.data());
    return text;
}

bool BrowserPageStorage::Write(const std::string& name, const std::string& text) {
    // Passing the length makes UTF8ToString read at most that many bytes.
    return EM_ASM_INT({ return TavoPage.write(UTF8ToString($0), UTF8ToString($1, $2)); }, name.c_str(), text.data(),
                      int(text.size())) != 0;
}

bool BrowserPageStorage::Offer(const std::string& fileName, const std::string& bytes) {
    // HEAPU8.slice copies the bytes out of WebAssembly memory for the page.
    return EM_ASM_INT({ return TavoPage.offer(UTF8ToString($0), HEAPU8.slice($1, $1 + $2)); }, fileName.c_str(),
                      bytes.data(), int(bytes.size())) != 0;
}
