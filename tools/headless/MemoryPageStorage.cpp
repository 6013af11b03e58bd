#include "tools/headless/MemoryPageStorage.h"

std::optional<std::string> MemoryPageStorage::Read(const std::string& name) {
    const auto it = kept.find(name);
    if (it == kept.end()) return std::nullopt;
    return it->second;
}

// onWrite sees every attempted write, even a refused one; a refused write leaves kept unchanged
// and returns false.
bool MemoryPageStorage::Write(const std::string& name, const std::string& text) {
    if (onWrite) onWrite(name);
    if (refuseWrites) return false;
    kept[name] = text;
    return true;
}

// Accepted offers are only recorded, in order, for inspection.
bool MemoryPageStorage::Offer(const std::string& fileName, const std::string& bytes) {
    if (refuseOffers) return false;
    offered.push_back({fileName, bytes});
    return true;
}
