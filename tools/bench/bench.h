// Each file of this folder declares its own benchmarks, as constants.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace fw::bench {

// Measures the figures it names, and reports each. It runs in a process of its own, so that memory counts from zero.
struct Benchmark {
    Benchmark(std::initializer_list<std::string_view> figure_names, void (*measure_figures)());

    std::vector<std::string_view> figures;
    void (*measure)();
};

const std::vector<const Benchmark*>& AllBenchmarks();
void Report(std::string_view figure, double value);

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// `share` 0.5 is the median, 1 the largest.
double Percentile(std::vector<double> samples, double share);
// Forks, so that nothing is cached from an earlier measurement, nor for a later one.
double InFreshProcess(const std::function<double()>& measure);
double ResidentMb();
double PeakResidentMb();

}  // namespace fw::bench
