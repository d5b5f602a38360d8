/*
 * Keeps each measured figure with its goal until the benchmarks have run, then prints them all and
 * turns a missed goal into exit code 1. The benchmarks feed it through expectAtMost, often with a
 * median or percentile from Timings.
 */
#include "bench/goals.h"

#include "support/test_application.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace velquin::bench {
namespace {

struct Result {
    double measured;
    double goal;
    std::string unit;
};

std::map<std::string, Result> results;

bool reportGoals() {
    bool allMet = true;
    for (const auto& [what, result] : results) {
        const bool met = result.measured <= result.goal;
        std::printf("%-6s %s: %.4g %s (goal: at most %.4g)\n", met ? "met" : "MISSED", what.c_str(),
                    result.measured, result.unit.c_str(), result.goal);
        allMet = allMet && met;
    }
    return allMet;
}

} // namespace

void expectAtMost(const std::string& what, double measured, double goal, const std::string& unit) {
    // A later figure of the same name replaces the earlier, so one line is printed for each name.
    results.insert_or_assign(what, Result{measured, goal, unit});
}

double Timings::percentile(double percent) const {
    std::vector<double> sorted = samples_;
    std::ranges::sort(sorted);
    // The nearest rank: of 15 samples the median is ceil(7.5), the 8th smallest. Without samples,
    // at() throws.
    const double rank = std::ceil(percent / 100 * static_cast<double>(sorted.size()));
    return sorted.at(static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
}

} // namespace velquin::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const velquin::test::TestApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return velquin::bench::reportGoals() ? 0 : 1;
}
