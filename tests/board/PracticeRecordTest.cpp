/*
 * Checks PracticeRecord, which keeps for each ordered pair of conditions whether it is done, a
 * capped count of wrong answers and the local time of the first completion, along with its
 * line-based text form, the local-time text check and the CSV export. Worked builds a record with
 * pairs in three states that most tests reuse. Parse is held to a strict rule: any cut, damaged or
 * foreign text fails with a reason, and any text it accepts serialises back byte for byte.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "board/PracticeRecord.h"
#include "board/RecordCsv.h"

namespace {

// Later tests compare against this time to show a first completion is never overwritten.
const std::string kNoon = "2026-12-13T12:00:00";

// A record with a pair done at once, one done after mistakes and one still open.
PracticeRecord Worked() {
    PracticeRecord r;
    r.NoteDone(ConditionXEqualsY, ConditionSquares, kNoon);
    // Two wrong answers before completion give the case that is done but not first time right.
    r.NoteWrong(ConditionSquares, ConditionXEqualsY);
    r.NoteWrong(ConditionSquares, ConditionXEqualsY);
    r.NoteDone(ConditionSquares, ConditionXEqualsY, "2026-12-13T12:05:30");
    // A wrong answer alone leaves 8,9 open with a count of 1, the only open line in the text form.
    r.NoteWrong(ConditionX0, ConditionY0);
    return r;
}

TEST(PracticeRecord, WrongAnswersCountUntilThePairIsDoneAndTheFirstCompletionStands) {
    PracticeRecord r = Worked();
    // PairRecord's fields run Done, WrongAnswers, When.
    EXPECT_EQ(r.Of(7, 14), (PairRecord{true, 0, kNoon}));
    EXPECT_TRUE(r.Of(7, 14).FirstTimeRight());
    EXPECT_EQ(r.Of(14, 7), (PairRecord{true, 2, "2026-12-13T12:05:30"}));
    EXPECT_FALSE(r.Of(14, 7).FirstTimeRight());
    EXPECT_EQ(r.Of(8, 9), (PairRecord{false, 1, ""}));
    EXPECT_FALSE(r.Of(8, 9).FirstTimeRight());
    EXPECT_EQ(r.Of(9, 8), PairRecord{}) << "the other order is its own pair";
    EXPECT_EQ(r.DoneCount(), 2);
    EXPECT_EQ(r.DoneSet().count(), 2u);
    EXPECT_TRUE(r.DoneSet()[std::size_t(PairIndex(14, 7))]);

    // Once a pair is done, later wrong answers and completions leave its count of 0 and its first
    // time as they were.
    r.NoteWrong(7, 14);
    r.NoteDone(7, 14, "2026-12-14T08:00:00");
    EXPECT_EQ(r.Of(7, 14), (PairRecord{true, 0, kNoon})) << "a pair done keeps its entry";
    // The completion time must pass IsLocalTimeText; a refused call leaves the pair open.
    EXPECT_THROW(r.NoteDone(8, 9, "today"), std::invalid_argument);
    EXPECT_FALSE(r.Of(8, 9).Done);

    // Pair lookups throw out_of_range both for a condition paired with itself and for a number
    // that is no condition, such as 3.
    EXPECT_THROW(r.NoteWrong(8, 8), std::out_of_range) << "no pair";
    EXPECT_THROW(r.Of(3, 8), std::out_of_range) << "no pair";

    r.Clear();
    EXPECT_EQ(r, PracticeRecord{});
    EXPECT_EQ(r.DoneCount(), 0);
}

// The count stops at kMostWrongAnswers instead of growing, and the capped value still reads back
// from the text, so the parser's upper bound includes the cap.
TEST(PracticeRecord, WrongAnswersStopAtTheMostKept) {
    PracticeRecord r;
    for (int i = 0; i < PracticeRecord::kMostWrongAnswers + 5; ++i) r.NoteWrong(10, 11);
    EXPECT_EQ(r.Of(10, 11).WrongAnswers, PracticeRecord::kMostWrongAnswers);
    std::string error;
    EXPECT_EQ(PracticeRecord::Parse(r.Serialise(), error), r) << error;
}

// Lines after the header follow pair index order, not the order noted: 8 9 was noted last yet
// comes before 14 7. Open lines carry no time, and an empty record is just the header and end.
TEST(PracticeRecord, TheTextFormIsSmallVersionedAndReadsBack) {
    const PracticeRecord r = Worked();
    const std::string text = r.Serialise();
    EXPECT_EQ(text,
              "tavo practice record 1\n"
              "7 14 done 0 2026-12-13T12:00:00\n"
              "8 9 open 1\n"
              "14 7 done 2 2026-12-13T12:05:30\n"
              "end\n");
    std::string error;
    EXPECT_EQ(PracticeRecord::Parse(text, error), r) << error;
    EXPECT_EQ(PracticeRecord::Parse(PracticeRecord{}.Serialise(), error), PracticeRecord{}) << error;
}

TEST(PracticeRecord, DamagedOrForeignTextIsRefusedWithWhy) {
    struct Bad {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty", "", "不是 tavo 的学习记录"},
        {"another program's file", "[Desktop Entry]\nName=x\n", "不是 tavo 的学习记录"},
        {"a later version", "tavo practice record 2\nend\n", "版本"},
        {"cut short", "tavo practice record 1\n7 14 done 0 2026-12-13T12:00:00\n", "不完整"},
        {"cut in the closing line", "tavo practice record 1\nen", "不完整"},
        {"no newline at the end", "tavo practice record 1\nend", "不完整"},
        {"more after the end", "tavo practice record 1\nend\nend\n", "第 2 行"},
        {"Windows line ends", "tavo practice record 1\r\nend\r\n", "版本"},
        {"a condition with itself", "tavo practice record 1\n7 7 open 1\nend\n", "第 2 行的条件不对"},
        {"not a condition", "tavo practice record 1\n6 7 open 1\nend\n", "第 2 行的条件不对"},
        {"a number too large", "tavo practice record 1\n70000000000000000000 7 open 1\nend\n", "条件不对"},
        {"a leading zero", "tavo practice record 1\n07 8 open 1\nend\n", "条件不对"},
        {"an unknown state", "tavo practice record 1\n7 8 half 1\nend\n", "格式不对"},
        {"a missing field", "tavo practice record 1\n7 8 done 0\nend\n", "格式不对"},
        {"a double space", "tavo practice record 1\n7  8 open 1\nend\n", "格式不对"},
        {"an empty line", "tavo practice record 1\n\nend\n", "格式不对"},
        {"an open pair with nothing to keep", "tavo practice record 1\n7 8 open 0\nend\n", "错误次数不对"},
        {"a negative count", "tavo practice record 1\n7 8 open -1\nend\n", "错误次数不对"},
        {"a count over the most", "tavo practice record 1\n7 8 open 1000000\nend\n", "错误次数不对"},
        {"a month 13", "tavo practice record 1\n7 8 done 0 2026-13-01T00:00:00\nend\n", "时间不对"},
        {"a time with an offset", "tavo practice record 1\n7 8 done 0 2026-12-13T12:00:00+08:00\nend\n",
         "时间不对"},
        {"a pair twice", "tavo practice record 1\n7 8 open 1\n7 8 open 2\nend\n", "第 3 行重复或次序不对"},
        {"pairs out of order", "tavo practice record 1\n7 9 open 1\n7 8 open 2\nend\n", "第 3 行重复或次序不对"},
        {"a NUL byte", std::string("tavo practice record 1\n7 8 open 1\0\nend\n", 39), "错误次数不对"},
    };
    // The NUL case gives an explicit length of 39, the whole text, so the string keeps the byte
    // after the count and the count field is refused.
    for (const Bad& c : cases) {
        std::string error;
        EXPECT_FALSE(PracticeRecord::Parse(c.text, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

// Every shorter prefix must fail, since only the whole text ends in the closing line and its
// newline. Replacing any byte with each of nine characters, one of them above 0x7F, must either
// fail or give a record whose text is exactly the changed input, so Parse accepts only the form
// Serialise writes.
TEST(PracticeRecord, EveryCutIsRefusedAndEveryChangeThatReadsIsWhatItWouldWrite) {
    const std::string text = Worked().Serialise();
    std::string error;
    for (std::size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(PracticeRecord::Parse(text.substr(0, n), error)) << "cut to " << n << " bytes";
    for (std::size_t at = 0; at < text.size(); ++at)
        for (char c : {'0', '1', '9', ' ', '\n', 'T', ':', 'x', '\xE5'}) {
            std::string changed = text;
            changed[at] = c;
            const std::optional<PracticeRecord> r = PracticeRecord::Parse(changed, error);
            if (!r) continue;
            EXPECT_EQ(r->Serialise(), changed) << "byte " << at << " as " << c;
        }
}

TEST(LocalTime, TextIsIsoLocalTimeAndOnlySuchTextPasses) {
    // Under POSIX rules CST-8 is eight hours east of UTC, so second 0 reads as 08:00; setenv and
    // tzset change the zone for the whole process.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(LocalTimeText(0), "1970-01-01T08:00:00");
    EXPECT_EQ(LocalTimeText(1797134400), "2026-12-13T12:00:00");
    // Seconds up to 60 pass; anything but four-digit year, month, day, T and time with no zone
    // suffix or sign is refused.
    for (const char* good : {"2026-12-13T12:00:00", "0001-01-01T00:00:00", "2026-02-29T23:59:60"})
        EXPECT_TRUE(IsLocalTimeText(good)) << good;
    for (const char* bad : {"", "2026-12-13", "2026-12-13 12:00:00", "2026-00-13T12:00:00", "2026-12-32T12:00:00",
                            "2026-12-13T24:00:00", "2026-12-13T12:60:00", "2026-12-13T12:00:61", "2026-12-1aT12:00:00",
                            "2026-12-13T12:00:00Z", "+026-12-13T12:00:00"})
        EXPECT_FALSE(IsLocalTimeText(bad)) << bad;
}

// Row 0 is the header, then row 1 + PairIndex for each pair; open pairs leave first-time-right and
// the time empty, the time's T becomes a space, and the caption x2=y2 shows as x²=y².
TEST(RecordCsv, ATableWithAByteOrderMarkAndOneRowForEachPair) {
    const std::string csv = RecordCsv(Worked());
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<std::string> rows;
    // Splitting starts after the three mark bytes; a row without CR LF stops the test.
    for (std::size_t at = 3; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every row ends in CR LF";
        rows.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(rows.size(), 1u + kPairCount);
    EXPECT_EQ(rows[0], "条件p,条件q,已完成,错误次数,一次做对,完成时间");
    EXPECT_EQ(rows[1 + PairIndex(7, 14)], "x=y,x²=y²,是,0,是,2026-12-13 12:00:00");
    EXPECT_EQ(rows[1 + PairIndex(14, 7)], "x²=y²,x=y,是,2,否,2026-12-13 12:05:30");
    EXPECT_EQ(rows[1 + PairIndex(8, 9)], "x=0,y=0,否,1,,");
    EXPECT_EQ(rows[1 + PairIndex(12, 13)], "x>-1,x=0或y=0,否,0,,");
    EXPECT_EQ(rows[1], "x=y,x=0,否,0,,") << "rows in pair order, p first";
}

// A field holding a comma, double quote, LF or CR is put in quotes with inner quotes doubled; any
// other field, non-ASCII or empty, stays as it is.
TEST(RecordCsv, FieldsAreQuotedWhereASpreadsheetWouldSplitThem) {
    const std::pair<const char*, const char*> fields[] = {
        {"x=0或y=0", "x=0或y=0"}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""}, {"cr\r", "\"cr\r\""}, {"", ""},
    };
    for (const auto& [field, written] : fields) EXPECT_EQ(CsvField(field), written) << field;
}

}  // namespace
