/*
 * Keeps the list of benchmarks and the tools they share: printed figures, percentiles, measuring
 * in a forked child, and memory read from Linux's process status. A benchmark enters the list as
 * it is constructed.
 */
#include "bench/bench.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace fw::bench {
namespace {

std::vector<const Benchmark*>& Registry() {
    // Built at first use, because constants in different source files are initialised in no fixed
    // order.
    static std::vector<const Benchmark*> benchmarks;
    return benchmarks;
}

double ProcessStatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The kernel counts in kB: "VmRSS: 20480 kB" gives 20. The number's parser skips the blanks
    // and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

}  // namespace

Benchmark::Benchmark(std::initializer_list<std::string_view> figure_names, void (*measure_figures)())
    : figures(figure_names), measure(measure_figures) {
    // Keeps the address, so a benchmark has to outlive the list's use.
    Registry().push_back(this);
}

const std::vector<const Benchmark*>& AllBenchmarks() { return Registry(); }

void Report(std::string_view figure, double value) {
    fmt::print("{} {:.{}f}\n", figure, value, std::abs(value) >= 100 ? 0 : 2);
    // Text still buffered at a fork would be copied into the child.
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest sample without interpolating: 0.99 of 101 samples is index 99, the second
    // largest. There must be at least one sample.
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

double InFreshProcess(const std::function<double()>& measure) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Error("no pipe can be made");
    const auto [from_child, to_parent] = ends;
    double value = 0;
    const pid_t child = fork();
    if (child == 0) {
        value = measure();
        // Leaves without running the exit handlers and destructors inherited from the parent.
        _exit(write(to_parent, &value, sizeof value) < 0);
    }
    // While the parent held this end open, a child that died without answering would leave the
    // read waiting for ever.
    close(to_parent);
    const bool has_answered = read(from_child, &value, sizeof value) == sizeof value;
    close(from_child);
    waitpid(child, nullptr, 0);
    if (!has_answered) throw Error("a measurement has failed");
    return value;
}

double ResidentMb() { return ProcessStatusMb("VmRSS:"); }

double PeakResidentMb() { return ProcessStatusMb("VmHWM:"); }

}  // namespace fw::bench
