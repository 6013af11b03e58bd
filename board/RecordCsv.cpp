/*
 * Writes a PracticeRecord as a CSV table: a byte-order mark, one heading row, then one row for
 * each pair index 0..55 in PairAt's order. Every field passes through CsvField and every row ends
 * with CR LF.
 */
#include "board/RecordCsv.h"

#include "board/PracticeRecord.h"

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kHeadings[] = {"条件p", "条件q", "已完成", "错误次数", "一次做对", "完成时间"};
constexpr const char* kYes = "是";
constexpr const char* kNo = "否";

// A space in place of the T: spreadsheet programs take "2026-12-13 14:05:09" for a time, and
// some show the form with T as plain text.
std::string SpreadsheetTime(std::string when) {
    // Index 10 is the T in LocalTimeText's form; an empty When, for a pair not yet done, comes
    // back empty.
    if (when.size() > 10 && when[10] == 'T') when[10] = ' ';
    return when;
}

}  // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Quotes are doubled inside the quoted field, so a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string RecordCsv(const PracticeRecord& record) {
    std::string csv = kByteOrderMark;
    const auto row = [&csv](std::initializer_list<std::string> fields) {
        const char* separator = "";
        for (const std::string& f : fields) csv.append(separator).append(CsvField(f)), separator = ",";
        csv += "\r\n";
    };
    row({kHeadings[0], kHeadings[1], kHeadings[2], kHeadings[3], kHeadings[4], kHeadings[5]});
    for (int i = 0; i < kPairCount; ++i) {
        const PairRecord& r = record.At(i);
        const ConditionPair pair = PairAt(i);
        // The first-time-right column stays empty for pairs not done, where it has no answer yet.
        row({ConditionOf(pair.P).Text, ConditionOf(pair.Q).Text, r.Done ? kYes : kNo, std::to_string(r.WrongAnswers),
             r.Done ? (r.FirstTimeRight() ? kYes : kNo) : "", SpreadsheetTime(r.When)});
    }
    return csv;
}

std::string RecordCsvStem(std::time_t now) { return "tavo-记录-" + LocalTimeText(now).substr(0, 10); }
