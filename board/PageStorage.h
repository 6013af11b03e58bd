#pragma once

#include <optional>
#include <string>

// What a web page can keep and hand out: short texts under names, kept between visits (the
// browser's local storage), and files offered to the user as downloads. The browser gives the
// real one; tests and the text bake keep it in memory.
class PageStorage {
public:
    virtual ~PageStorage() = default;
    // The text kept under name; none when nothing is, or the storage cannot be read.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // Keeps text under name; false when the storage refused it (full, or not allowed).
    virtual bool Write(const std::string& name, const std::string& text) = 0;
    // Offers bytes as a file to download under fileName; false when the page could not.
    virtual bool Offer(const std::string& fileName, const std::string& bytes) = 0;
};
