#include "board/FileRecordStorage.h"

#include <system_error>

namespace {

// A failure in a few words: a system error by its own message, without the paths and the
// library's wording around it.
std::string WhyOf(const std::exception& e) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) return system->code().message();
    return e.what();
}

}  // namespace

RecordStorage::Loaded FileRecordStorage::Load(std::time_t now) {
    RecordStore::Loaded kept = store_.Load(now);
    Loaded loaded{std::move(kept.Record), ""};
    if (kept.Message.empty()) return loaded;
    // What the pupil needs first comes first, the file's name on a line of its own; the reason, for
    // a teacher, last, where a long one is cut.
    loaded.Message = kept.SetAside.empty() ? "学习记录读不了，也没能改名；" + store_.RecordPath().filename().string()
                                           : "学习记录读不了，已改名，记录从头开始；" + kept.SetAside.filename().string();
    loaded.Message += "（" + kept.Why + "）";
    return loaded;
}

std::string FileRecordStorage::Save(const PracticeRecord& record) {
    try {
        store_.Save(record);
        return "";
    } catch (const std::exception& e) {
        return "学习记录没能保存：" + WhyOf(e);
    }
}

std::string FileRecordStorage::Export(const PracticeRecord& record, std::time_t now) {
    try {
        const std::filesystem::path path = store_.Export(record, now);
        return "已导出 " + path.filename().string() + "\n在 " + path.parent_path().string();
    } catch (const std::exception& e) {
        return "没能导出学习记录：" + WhyOf(e);
    }
}
