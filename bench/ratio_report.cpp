/*
 * Keeps a list of benchmark name pairs, adds up each benchmark's time per iteration as runs are
 * reported, and prints the ratio of the means. Names are matched only while printing, so a pair
 * can be registered before either benchmark has run.
 */
#include "ratio_report.hpp"

#include <iomanip>

namespace bench {
namespace {

struct Comparison {
    std::string measured;
    std::string baseline;
    double goal;
};

// A function-local static is built on first use, so static initialisers in other files can
// register pairs in any order.
std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

}  // namespace

bool CompareAfterRun(const std::string& measured, const std::string& baseline, double goal) {
    Comparisons().push_back({measured, baseline, goal});
    return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregate rows such as the mean would count as further runs, and zero iterations would
        // divide by zero below.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
        Timing& timing = timings_[run.benchmark_name()];
        timing.seconds += run.real_accumulated_time / static_cast<double>(run.iterations);
        ++timing.runs;
    }
}

void RatioReporter::PrintRatios(std::ostream& out) const {
    for (const Comparison& comparison : Comparisons()) {
        const auto measured = timings_.find(comparison.measured);
        const auto baseline = timings_.find(comparison.baseline);
        out << comparison.measured << " vs " << comparison.baseline << ": ";
        if (measured == timings_.end() || baseline == timings_.end() || baseline->second.seconds <= 0) {
            out << "not run\n";
            continue;
        }
        // Each total is divided by its own run count, so repetitions may differ: 6 s over 3 runs
        // against 4 s over 1 gives 0.50.
        const double ratio = (measured->second.seconds / measured->second.runs) /
                             (baseline->second.seconds / baseline->second.runs);
        out << "ratio " << std::fixed << std::setprecision(2) << ratio << " (goal <= " << comparison.goal << ", "
            << (ratio <= comparison.goal ? "met" : "MISSED") << ")\n"
            << std::defaultfloat;
    }
}

}  // namespace bench
