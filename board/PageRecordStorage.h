#pragma once

#include "board/PageStorage.h"
#include "board/RecordStorage.h"

// The record in a web page's storage, under one name; a value that is not a record is set aside
// under another name, never read on. The export is a download. Everything it says is a fixed
// text, so that the page's baked text holds it.
class PageRecordStorage final : public RecordStorage {
public:
    explicit PageRecordStorage(PageStorage& page) : page_(page) {}

    static constexpr const char* kRecordName = "tavo.record";
    static constexpr const char* kSetAsideName = "tavo.record.bad";

    Loaded Load(std::time_t now) override;
    std::string Save(const PracticeRecord& record) override;
    std::string Export(const PracticeRecord& record, std::time_t now) override;

    // What it says.
    static const std::string kSetAside;
    static const std::string kNotKept;
    static const std::string kOffered;
    static const std::string kNotOffered;

private:
    PageStorage& page_;
};
