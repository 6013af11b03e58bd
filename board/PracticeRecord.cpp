/*
 * Keeps one PairRecord per pair index and turns it into and from line-based text. Serialise writes
 * only pairs that are done or have wrong answers, in index order, between the heading and the end
 * line. Parse checks the heading, the version and the end line, then each pair line, and rejects
 * the whole text at the first fault with a reason in error.
 */
#include "board/PracticeRecord.h"

#include <stdexcept>
#include <vector>

namespace {

// The record file: a heading with the version, one line for each pair with anything to keep,
// in pair order, and a closing line, so that a file cut short is told from a short record:
//
//   tavo practice record 1
//   7 14 done 0 2026-12-13T14:05:09
//   8 11 open 2
//   end
constexpr std::string_view kHeading = "tavo practice record ";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kEnd = "end";

// Empty parts are kept: "a\n" gives "a" and "", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

// A number without sign or leading zeros, at most `most`; -1 for anything else.
int Number(std::string_view digits, int most) {
    // At most 9 digits, so the value stays below 1,000,000,000 and cannot overflow; "0" alone
    // passes, "07" does not.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return -1;
    long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value <= most ? int(value) : -1;
}

// Returns false so that a check can fail and return in one statement.
bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// Counts lines from 1 for the reader; index 0 is the heading.
std::string AtLine(std::size_t line, const char* what) { return "第 " + std::to_string(line + 1) + " 行" + what; }

}  // namespace

void PracticeRecord::NoteWrong(int p, int q) {
    PairRecord& r = pairs_.at(Place(p, q));
    // Wrong answers stop counting once the pair is done or at kMostWrongAnswers.
    if (!r.Done && r.WrongAnswers < kMostWrongAnswers) ++r.WrongAnswers;
}

void PracticeRecord::NoteDone(int p, int q, const std::string& when) {
    PairRecord& r = pairs_.at(Place(p, q));
    // The time is checked before the done test, so a bad time throws even for a done pair; the
    // first done time is kept.
    if (!IsLocalTimeText(when)) throw std::invalid_argument("not a local time: " + when);
    if (r.Done) return;
    r.Done = true;
    r.When = when;
}

int PracticeRecord::DoneCount() const { return int(DoneSet().count()); }

std::bitset<kPairCount> PracticeRecord::DoneSet() const {
    std::bitset<kPairCount> done;
    for (std::size_t i = 0; i < pairs_.size(); ++i) done[i] = pairs_[i].Done;
    return done;
}

std::string PracticeRecord::Serialise() const {
    std::string text = std::string(kHeading).append(kVersion).append("\n");
    for (int i = 0; i < kPairCount; ++i) {
        const PairRecord& r = pairs_[std::size_t(i)];
        // Pairs with nothing to keep are left out, and Parse leaves them at their defaults.
        if (!r.Done && r.WrongAnswers == 0) continue;
        const ConditionPair pair = PairAt(i);
        text += std::to_string(pair.P) + " " + std::to_string(pair.Q) + (r.Done ? " done " : " open ") +
                std::to_string(r.WrongAnswers) + (r.Done ? " " + r.When : std::string()) + "\n";
    }
    return text.append(kEnd).append("\n");
}

std::optional<PracticeRecord> PracticeRecord::Parse(std::string_view text, std::string& error) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    // Split leaves an empty last part after the closing line's newline.
    if (lines.empty() || lines[0].substr(0, kHeading.size()) != kHeading) {
        Fail(error, "不是 tavo 的学习记录");
        return std::nullopt;
    }
    if (lines[0].substr(kHeading.size()) != kVersion) {
        Fail(error, "学习记录的版本不对：" + std::string(lines[0].substr(kHeading.size(), 12)));
        return std::nullopt;
    }
    // Only text ending in "end" and a newline passes: the last part must be empty and the one
    // before it "end". A heading and "end\n" alone make the minimum of three parts.
    if (lines.size() < 3 || lines[lines.size() - 2] != kEnd || !lines.back().empty()) {
        Fail(error, "学习记录不完整：缺少结尾");
        return std::nullopt;
    }
    PracticeRecord record;
    int last = -1;
    const auto parseLine = [&](std::size_t n) {
        const std::vector<std::string_view> f = Split(lines[n], ' ');
        // Fields are split on single spaces, so a doubled space makes an empty field and the line
        // fails.
        const bool done = f.size() == 5 && f[2] == "done";
        if (!done && !(f.size() == 4 && f[2] == "open")) return Fail(error, AtLine(n, "的格式不对"));
        const int p = Number(f[0], LastCondition), q = Number(f[1], LastCondition);
        if (!IsPair(p, q)) return Fail(error, AtLine(n, "的条件不对"));
        const int index = PairIndex(p, q);
        // Indexes must strictly increase, which rejects duplicates and out-of-order lines alike.
        if (index <= last) return Fail(error, AtLine(n, "重复或次序不对"));
        last = index;
        const int wrong = Number(f[3], kMostWrongAnswers);
        // An open line with 0 wrong answers is rejected, since Serialise writes none; a done line
        // may have 0.
        if (wrong < 0 || (!done && wrong == 0)) return Fail(error, AtLine(n, "的错误次数不对"));
        if (done && !IsLocalTimeText(f[4])) return Fail(error, AtLine(n, "的时间不对"));
        record.pairs_[std::size_t(index)] = {done, wrong, done ? std::string(f[4]) : std::string()};
        return true;
    };
    // Skips the heading, the end line and the empty part after it.
    for (std::size_t n = 1; n + 2 < lines.size(); ++n)
        if (!parseLine(n)) return std::nullopt;
    return record;
}

std::string LocalTimeText(std::time_t when) {
    std::tm local{};
    // The 19-character form YYYY-MM-DDTHH:MM:SS fits the 32-byte buffer.
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

bool IsLocalTimeText(std::string_view text) {
    // Each field: where it starts, its length, its range.
    struct Field {
        std::size_t at, length;
        int least, most;
    };
    // Day is checked only against 1 to 31, whatever the month; second may be 60.
    constexpr Field kFields[] = {{0, 4, 0, 9999}, {5, 2, 1, 12}, {8, 2, 1, 31},
                                 {11, 2, 0, 23},  {14, 2, 0, 59}, {17, 2, 0, 60}};
    // The length and the five separators are checked before any digit.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    for (const Field& f : kFields) {
        int value = 0;
        for (char c : text.substr(f.at, f.length)) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value < f.least || value > f.most) return false;
    }
    return true;
}
