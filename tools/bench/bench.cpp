#include "bench/bench.h"

#include <fstream>

#include <fmt/format.h>

namespace fw::bench {
namespace {

std::vector<const Benchmark*>& Registry() {
    static std::vector<const Benchmark*> benchmarks;
    return benchmarks;
}

double ProcessStatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

}  // namespace

Benchmark::Benchmark(std::initializer_list<std::string_view> figure_names, void (*measure_figures)())
    : figures(figure_names), measure(measure_figures) {
    Registry().push_back(this);
}

const std::vector<const Benchmark*>& AllBenchmarks() { return Registry(); }

void Report(std::string_view figure, double value) {
    fmt::print("{} {:.{}f}\n", figure, value, std::abs(value) >= 100 ? 0 : 2);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

double ResidentMb() { return ProcessStatusMb("VmRSS:"); }

double PeakResidentMb() { return ProcessStatusMb("VmHWM:"); }

}  // namespace fw::bench
