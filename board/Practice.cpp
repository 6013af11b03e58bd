/*
 * Joins a storage, the in-memory record and the seeded order; Next remembers the posed pair so the
 * following call continues after it.
 */
#include "board/Practice.h"

std::string Practice::Open(std::time_t now) {
    if (open_) return "";
    open_ = true;
    RecordStorage::Loaded loaded = storage_.Load(now);
    record_ = std::move(loaded.Record);
    return loaded.Message;
}

bool Practice::Note(DropAnswer answer, int p, int q, std::time_t now) {
    if (!IsPair(p, q) || (answer != DropAnswer::Wrong && answer != DropAnswer::Done)) return false;
    const PairRecord before = record_.Of(p, q);
    if (answer == DropAnswer::Wrong)
        record_.NoteWrong(p, q);
    else
        record_.NoteDone(p, q, LocalTimeText(now));
    // A repeated done, or a wrong answer past the cap, reports no change.
    return !(record_.Of(p, q) == before);
}

std::optional<ConditionPair> Practice::Next() {
    const std::optional<ConditionPair> next = order_.Next(record_.DoneSet(), posed_);
    if (next) posed_ = next;
    return next;
}
