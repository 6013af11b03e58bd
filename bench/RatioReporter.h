#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// The console report, followed by a table of the medians as multiples of the floor and whether
// the drag moves keep within their budget: at most twice the floor, and presenting adding no
// more than the floor again.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Median {
        std::string name;
        double micros = 0;
    };
    // Keyed by registration order: with interleaved repetitions they report in any order.
    std::map<std::pair<std::int64_t, std::int64_t>, Median> medians_;
};
