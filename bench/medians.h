#pragma once
// The figures of a benchmark program: each benchmark's median time of its repetitions, kept
// while the results are printed, for the summary lines beside their floors.

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// Each benchmark runs five times; its median is the figure.
#define MEDIAN_OF_5(fn)                                                                            \
    BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

namespace lmv::bench {

class MedianRecorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate &&
                r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedRealTime() * 1e6; // ms -> ns
        ConsoleReporter::ReportRuns(runs);
    }

    // Median ns per iteration by benchmark name; a benchmark that failed has none.
    std::map<std::string, double> times;
};

} // namespace lmv::bench
