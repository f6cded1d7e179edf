#pragma once
// Comparisons between benchmarks of one run: a bench file registers a pair
// (measured, baseline) and main prints "<measured> vs <baseline>: ratio R"
// from their real time per iteration once every benchmark has run.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// Names as Google Benchmark prints them. Returns true so it can initialise a static.
bool CompareAfterRun(const std::string& measured, const std::string& baseline, double goal);

// Prints like the console reporter and keeps each benchmark's time for the comparisons.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintRatios(std::ostream& out) const;

private:
    struct Timing {
        double seconds = 0;  // summed over repetitions
        int runs = 0;
    };
    std::map<std::string, Timing> timings_;
};

}  // namespace bench
