#include "board/PageRecordStorage.h"

#include "board/RecordCsv.h"

// Each character is baked into the page as ink: the texts are short.
const std::string PageRecordStorage::kSetAside = "学习记录读不了，已另存，记录从头开始";
const std::string PageRecordStorage::kNotKept = "没能保存学习记录";
const std::string PageRecordStorage::kOffered = "记录已下载为 CSV 文件";
const std::string PageRecordStorage::kNotOffered = "没能下载学习记录";

RecordStorage::Loaded PageRecordStorage::Load(std::time_t) {
    Loaded loaded;
    const std::optional<std::string> kept = page_.Read(kRecordName);
    if (!kept) return loaded;
    std::string why;
    if (std::optional<PracticeRecord> record = PracticeRecord::Parse(*kept, why)) {
        loaded.Record = std::move(*record);
        return loaded;
    }
    // Once set aside, the name holds an empty record; a value that cannot be set aside stays
    // where it is until the next save replaces it.
    if (page_.Write(kSetAsideName, *kept)) page_.Write(kRecordName, PracticeRecord().Serialise());
    loaded.Message = kSetAside;
    return loaded;
}

std::string PageRecordStorage::Save(const PracticeRecord& record) {
    return page_.Write(kRecordName, record.Serialise()) ? std::string() : kNotKept;
}

std::string PageRecordStorage::Export(const PracticeRecord& record, std::time_t now) {
    return page_.Offer(RecordCsvStem(now) + kRecordCsvExtension, RecordCsv(record)) ? kOffered : kNotOffered;
}
