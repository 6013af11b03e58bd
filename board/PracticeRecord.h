#pragma once

#include <array>
#include <bitset>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "board/Conditions.h"

// What the record keeps for one ordered pair of conditions.
struct PairRecord {
    bool Done = false;     // both verdicts and the relation were judged right
    int WrongAnswers = 0;  // verdicts and relations judged wrong before it was done
    std::string When;      // local time it was done, as LocalTimeText writes it; empty until then

    bool FirstTimeRight() const { return Done && WrongAnswers == 0; }
    friend bool operator==(const PairRecord&, const PairRecord&) = default;
};

// A pupil's work over the 56 ordered pairs. A pair once done keeps its entry: later answers on
// it change nothing, so the record shows how it went the first time through.
class PracticeRecord {
public:
    static constexpr int kMostWrongAnswers = 999999;

    // The entry of the pair p, q or of the pair number (0..55); std::out_of_range for anything
    // else, here and in the Note functions.
    const PairRecord& Of(int p, int q) const { return pairs_.at(Place(p, q)); }
    const PairRecord& At(int index) const { return pairs_.at(std::size_t(index)); }

    // A verdict or relation judged wrong; counted until the pair is done, up to the most kept.
    void NoteWrong(int p, int q);
    // Both verdicts and the relation judged right, at the local time `when`, which must be as
    // LocalTimeText writes it (std::invalid_argument otherwise).
    void NoteDone(int p, int q, const std::string& when);

    int DoneCount() const;
    std::bitset<kPairCount> DoneSet() const;
    void Clear() { pairs_ = {}; }

    // The record as a small versioned text, and back. Parse refuses anything Serialise would
    // not write, with why in `error`, and never reads past the text.
    std::string Serialise() const;
    static std::optional<PracticeRecord> Parse(std::string_view text, std::string& error);

    friend bool operator==(const PracticeRecord&, const PracticeRecord&) = default;

private:
    // Where the pair's entry is; past the end for anything but a pair.
    static std::size_t Place(int p, int q) { return std::size_t(IsPair(p, q) ? PairIndex(p, q) : kPairCount); }

    std::array<PairRecord, kPairCount> pairs_{};
};

// A time as local ISO 8601 text without offset: "2026-12-13T14:05:09".
std::string LocalTimeText(std::time_t when);
// Whether text has that form, with every field in its range.
bool IsLocalTimeText(std::string_view text);
