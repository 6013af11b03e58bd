#pragma once

#include "board/PageStorage.h"

// The page's storage in the browser: the page's local storage, and downloads offered through a
// link to the bytes (see page.js).
class BrowserPageStorage final : public PageStorage {
public:
    std::optional<std::string> Read(const std::string& name) override;
    bool Write(const std::string& name, const std::string& text) override;
    bool Offer(const std::string& fileName, const std::string& bytes) override;
};
