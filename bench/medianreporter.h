#pragma once
// Benchmarks that run five times and are reported by their median: the registration, and a
// console reporter that also keeps each median for the summary a program prints at its end.

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// Each benchmark runs five times; its median is the figure.
#define MEDIAN_OF_5(fn)                                                                            \
    BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

namespace lmv::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    // The median real time of each benchmark that ran without error, in nanoseconds per
    // iteration, by the benchmark's function name.
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate &&
                r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime() * 1e6; // ms -> ns
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace lmv::bench
