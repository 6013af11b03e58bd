#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "board/Conditions.h"
#include "board/DropCheck.h"
#include "board/PracticeOrder.h"
#include "board/PracticeRecord.h"
#include "board/RecordStorage.h"

// The pupil's practice in the mode 讲解: the record of the 56 ordered pairs, read from and kept
// by a storage, and the order in which practice poses the pairs not yet done.
class Practice {
public:
    Practice(RecordStorage& storage, std::uint64_t seed) : storage_(storage), order_(seed) {}

    // Reads the kept record the first time only; later calls change nothing. What to tell the
    // pupil about the kept record (RecordStorage::Loaded::Message); empty after the first time.
    std::string Open(std::time_t now);
    bool IsOpen() const { return open_; }
    const PracticeRecord& Record() const { return record_; }

    // A judged drop on the pair p, q: a wrong answer counts for it, the right relation marks it
    // done at `now`. True when the record changed and needs keeping.
    bool Note(DropAnswer answer, int p, int q, std::time_t now);
    // The pair to pose next: the first not done after the one posed last, in the shuffled
    // order. None when every pair is done.
    std::optional<ConditionPair> Next();
    // Empties the record.
    void Clear() { record_.Clear(); }

    // Keeps the record: empty, or why it was not kept.
    std::string Save() { return storage_.Save(record_); }
    // Hands the record out; what to tell the pupil.
    std::string Export(std::time_t now) { return storage_.Export(record_, now); }

private:
    RecordStorage& storage_;
    PracticeOrder order_;
    PracticeRecord record_;
    std::optional<ConditionPair> posed_;
    bool open_ = false;
};
