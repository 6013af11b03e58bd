#pragma once

#include <ctime>
#include <string>

#include "board/PracticeRecord.h"

// Where the pupil's record is kept between runs and how it is handed out: a file on the desktop,
// the page's local storage in a browser, memory in tests. Each entry of the program chooses one
// and hands it to the window. None of these throws: what went wrong comes back as a line for the
// pupil.
class RecordStorage {
public:
    virtual ~RecordStorage() = default;

    struct Loaded {
        PracticeRecord Record;
        // Empty when the record was read or there was none yet; else what became of the kept
        // record that could not be read, told once.
        std::string Message;
    };
    // The record kept, or an empty one; `now` names what is set aside.
    virtual Loaded Load(std::time_t now) = 0;
    // Keeps the record; empty when it was kept, else why not.
    virtual std::string Save(const PracticeRecord& record) = 0;
    // Hands the record out as a table (RecordCsv) dated `now`; what to tell the pupil: where it
    // went, or why it did not. A line break parts what was done from the folder it went to.
    virtual std::string Export(const PracticeRecord& record, std::time_t now) = 0;
};
