#pragma once

#include <ctime>
#include <string>

class PracticeRecord;

// The record as a table for spreadsheet programs: UTF-8 with a byte-order mark, so that they
// read the Chinese; a heading row, then one row for each ordered pair (p, q, done, wrong
// answers, first time right, time), the conditions written as the board writes them and the
// time as "2026-12-13 14:05:09"; rows end in CR LF.
std::string RecordCsv(const PracticeRecord& record);

// One field of such a table: quoted, its quotes doubled, when it holds a comma, a quote or a
// line break.
std::string CsvField(const std::string& text);

// The name an export takes, before its extension: "tavo-记录-2026-12-13" for the local date of now.
std::string RecordCsvStem(std::time_t now);
inline constexpr const char* kRecordCsvExtension = ".csv";
