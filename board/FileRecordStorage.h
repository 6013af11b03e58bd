#pragma once

#include "board/RecordStorage.h"
#include "board/RecordStore.h"

// The desktop's record: a file under the user's data folder, exports into the documents folder
// (RecordStore). What it says names files, and the folder of an export on a line of its own.
class FileRecordStorage final : public RecordStorage {
public:
    explicit FileRecordStorage(const tk::UserEnvironment& env) : store_(env) {}

    Loaded Load(std::time_t now) override;
    std::string Save(const PracticeRecord& record) override;
    std::string Export(const PracticeRecord& record, std::time_t now) override;

private:
    RecordStore store_;
};
