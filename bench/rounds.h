#pragma once
// The figures of the benchmarks that stand in the table of `make bench`: each measure taken
// in rounds, the program and its floor taking turns so that a busy moment of the machine
// falls on both alike; the median of each; the machine's load beside them; and one table row
// per figure, which bench/make-bench gathers from every benchmark's output.

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace lmv::bench {

// Rounds of each measure: LMV_BENCH_ROUNDS, at least 9.
inline int rounds() {
    return std::max(9, qEnvironmentVariableIntValue("LMV_BENCH_ROUNDS"));
}

inline double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[(v.size() - 1) / 2];
}

inline double elapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// The three load averages of the machine, as /proc/loadavg gives them.
inline std::string loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() >= 3 ? (parts[0] + ' ' + parts[1] + ' ' + parts[2]).toStdString() : "?";
}

// Each measure (in milliseconds) taken rounds() times, in turns; the median of each.
inline std::vector<double>
interleavedMedians(const std::vector<std::function<double()>>& measures) {
    std::vector<std::vector<double>> samples(measures.size());
    for (int r = 0; r < rounds(); ++r)
        for (size_t i = 0; i < measures.size(); ++i)
            samples[i].push_back(measures[i]());
    std::vector<double> medians;
    for (auto& s : samples)
        medians.push_back(median(s));
    return medians;
}

// One row of the table: the work, its floor and the two times, the goal as a ratio (0: none).
inline void printRow(const std::string& work, const std::string& floor, double floorMs,
                     double programMs, double goal) {
    std::printf("ROW\t%s\t%s\t%.1f\t%.1f\t%.2f\t%.2f\t%s\n", work.c_str(), floor.c_str(), floorMs,
                programMs, floorMs > 0 ? programMs / floorMs : -1, goal, loadAverage().c_str());
    std::fflush(stdout);
}

} // namespace lmv::bench
