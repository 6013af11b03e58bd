#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/PageStorage.h"

// A page's storage in memory, for the program run without a display: what is kept outlives the
// program when the same storage is handed to the next run, as a browser keeps it for a page that
// is loaded again. It can be told to refuse, as a full or forbidden storage does.
class MemoryPageStorage final : public PageStorage {
public:
    std::optional<std::string> Read(const std::string& name) override;
    bool Write(const std::string& name, const std::string& text) override;
    bool Offer(const std::string& fileName, const std::string& bytes) override;

    struct Offered {
        std::string fileName, bytes;
    };
    std::map<std::string, std::string> kept;
    std::vector<Offered> offered;
    bool refuseWrites = false;
    // Called before each write is kept, with its name.
    std::function<void(const std::string& name)> onWrite;
    bool refuseOffers = false;
};
