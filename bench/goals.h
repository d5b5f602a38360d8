#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace velquin::bench {

/// Holds a measured figure against its goal. Both are printed when the benchmarks have run, and a
/// missed goal makes the program fail.
void expectAtMost(const std::string& what, double measured, double goal, const std::string& unit);

/// The durations of many runs of one operation, in milliseconds.
class Timings {
public:
    template <class Operation>
    void measure(Operation&& operation) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        const auto end = std::chrono::steady_clock::now();
        samples_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }

    double percentile(double percent) const;
    double median() const { return percentile(50); }

private:
    std::vector<double> samples_;
};

} // namespace velquin::bench
