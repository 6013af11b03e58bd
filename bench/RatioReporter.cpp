/*
 * Extends the console reporter: ReportRuns prints runs as usual and keeps, per benchmark instance,
 * the median time in microseconds of each error-free run. Finalize prints the console output, then
 * each kept median against the Floor benchmark's, with a budget verdict for DragMove runs.
 */
#include "bench/RatioReporter.h"

#include <cstdio>

namespace {

constexpr const char* kFloor = "Floor";
constexpr const char* kMovePrefix = "DragMove/";
constexpr const char* kPresentedSuffix = "_presented";
constexpr double kMoveBudget = 2.0;

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A single run without repetitions is its own median.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (run.error_occurred || !(median || single)) continue;
        // Dividing the adjusted time by its unit's per-second multiplier gives seconds, so 2500 ns
        // becomes 2.5 us.
        medians_[{run.family_index, run.per_family_instance_index}] = {
            run.run_name.str(), run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6};
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::map<std::string, double> byName;
    for (const auto& [key, m] : medians_) byName[m.name] = m.micros;
    const auto floor = byName.find(kFloor);
    // Without a positive Floor median no ratio exists, so only the console output prints.
    if (floor == byName.end() || floor->second <= 0) return;
    const double f = floor->second;
    std::FILE* out = stdout;
    std::fprintf(out, "\nMedians against the floor (%s = %.1f us)\n", kFloor, f);
    std::fprintf(out, "%-44s %12s %9s  %s\n", "benchmark", "median us", "x floor", "budget");
    for (const auto& [key, m] : medians_) {
        const std::string& name = m.name;
        std::string budget;
        const bool move = name.rfind(kMovePrefix, 0) == 0;
        if (move && EndsWith(name, kPresentedSuffix)) {
            // A presented move is judged by what presenting adds to its bare twin: 1500 us against
            // 1000 us, floor 400 us, adds 1.25x, missed.
            const auto bare = byName.find(name.substr(0, name.size() - std::string(kPresentedSuffix).size()));
            if (bare != byName.end()) {
                const double added = (m.micros - bare->second) / f;
                char text[64];
                std::snprintf(text, sizeof text, "presenting adds %.2fx floor (<= 1): %s", added,
                              added <= 1.0 ? "met" : "MISSED");
                budget = text;
            }
        } else if (move) {
            // A 700 us bare move over a 400 us floor is 1.75x, met; runs other than moves get an
            // empty budget column.
            budget = m.micros / f <= kMoveBudget ? "<= 2x floor: met" : "<= 2x floor: MISSED";
        }
        std::fprintf(out, "%-44s %12.1f %9.2f  %s\n", name.c_str(), m.micros, m.micros / f, budget.c_str());
    }
    std::fflush(out);
}
