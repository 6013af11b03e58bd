#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "board/PracticeRecord.h"
#include "toolkit/UserFolders.h"

// Where the desktop keeps the pupil's record and puts its exports: the record in
// $XDG_DATA_HOME/tavo/record.txt (~/.local/share/tavo/ by default), the exports in the
// documents folder as tavo-记录-2026-12-13.csv.
class RecordStore {
public:
    explicit RecordStore(const tk::UserEnvironment& env);

    const std::filesystem::path& RecordPath() const { return recordPath_; }

    struct Loaded {
        PracticeRecord Record;
        // Empty when the record was read or there was none yet. Otherwise what to tell the
        // pupil: the file kept could not be read as a record and the record starts empty.
        std::string Message;
        // Why the file could not be read as a record, in a few words; empty when it was.
        std::string Why;
        // Where that file now is (record.txt.bad-20261213-140509); empty when it could not be
        // moved, and then saving would replace it.
        std::filesystem::path SetAside;
    };
    // The record kept, or an empty one. A file that is damaged, foreign or unreadable is moved
    // aside under the time `now`, never read on.
    Loaded Load(std::time_t now) const;

    // Keeps the record: its folder is made when missing, and the file is replaced in one step
    // (tk::WriteFileDurably). Throws std::system_error or std::filesystem::filesystem_error.
    void Save(const PracticeRecord& record) const;

    // Writes the record as a table (RecordCsv) into the documents folder, under the date of
    // `now` and a free name, and returns where. Throws as Save does.
    std::filesystem::path Export(const PracticeRecord& record, std::time_t now) const;

    // The most a record file can hold; anything longer is not one.
    static constexpr std::size_t kMostRecordBytes = 64 * 1024;

private:
    tk::UserEnvironment env_;
    std::filesystem::path recordPath_;
};
