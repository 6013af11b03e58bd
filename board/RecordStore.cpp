/*
 * Keeps the record in one text file under DataHome and writes CSV exports into the documents
 * folder. Load reads at most one byte over kMostRecordBytes and hands the text to
 * PracticeRecord::Parse. A file that fails either step is renamed aside under a free name built
 * from now, and the returned Loaded carries the reason and the new place.
 */
#include "board/RecordStore.h"

#include <fstream>
#include <system_error>

#include "board/RecordCsv.h"
#include "toolkit/DurableFile.h"

namespace {

// The file's bytes up to one more than the most a record holds; why not in `error`.
bool ReadCapped(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return (error = "打不开"), false;
    text.resize(RecordStore::kMostRecordBytes + 1);
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the request sets eof and fail but not bad, so only a real read error
    // stops here.
    if (in.bad()) return (error = "读不出"), false;
    text.resize(std::size_t(in.gcount()));
    // Asking for kMostRecordBytes + 1 bytes lets an overlong file show itself without reading all
    // of it.
    if (text.size() > RecordStore::kMostRecordBytes) return (error = "太长，不是学习记录"), false;
    return true;
}

// "2026-12-13T14:05:09" as "20261213-140509", for a file name.
std::string CompactTime(const std::string& local) {
    std::string compact;
    for (char c : local)
        if (c == 'T')
            compact += '-';
        else if (c != '-' && c != ':')
            compact += c;
    return compact;
}

}  // namespace

RecordStore::RecordStore(const tk::UserEnvironment& env)
    : env_(env), recordPath_(tk::DataHome(env) / "tavo" / "record.txt") {}

RecordStore::Loaded RecordStore::Load(std::time_t now) const {
    Loaded loaded;
    std::error_code missing;
    // symlink_status looks at a link itself, so a dangling link is not taken for a missing file;
    // only not_found gives an empty record with no message.
    if (std::filesystem::symlink_status(recordPath_, missing).type() == std::filesystem::file_type::not_found)
        return loaded;
    std::string text, why;
    if (ReadCapped(recordPath_, text, why)) {
        if (std::optional<PracticeRecord> record = PracticeRecord::Parse(text, why)) {
            loaded.Record = std::move(*record);
            return loaded;
        }
    }
    // The name set aside is record.txt.bad- plus the compact time, with no extension, and
    // FreeFileName finds one not yet taken.
    const std::filesystem::path aside = tk::FreeFileName(
        recordPath_.parent_path(), recordPath_.filename().string() + ".bad-" + CompactTime(LocalTimeText(now)), "");
    loaded.Why = why;
    std::error_code moved;
    std::filesystem::rename(recordPath_, aside, moved);
    if (moved) {
        loaded.Message = "学习记录文件读不了（" + why + "），也没能移开：" + recordPath_.string();
        return loaded;
    }
    loaded.SetAside = aside;
    loaded.Message = "学习记录文件读不了（" + why + "），已改名为 " + aside.string() + "，记录从头开始";
    return loaded;
}

void RecordStore::Save(const PracticeRecord& record) const {
    // The data folder is made first, since it may not exist yet on the first save.
    std::filesystem::create_directories(recordPath_.parent_path());
    tk::WriteFileDurably(recordPath_, record.Serialise());
}

std::filesystem::path RecordStore::Export(const PracticeRecord& record, std::time_t now) const {
    const std::filesystem::path path =
        tk::FreeFileName(tk::DocumentsFolder(env_), RecordCsvStem(now), kRecordCsvExtension);
    tk::WriteFileDurably(path, RecordCsv(record));
    return path;
}
