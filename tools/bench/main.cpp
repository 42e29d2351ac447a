/*
 * Runs the wanted benchmarks one after another, each in a forked child, and stops at the first
 * that fails. With no figure named, all of them run.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/bench.h"
#include "engine/core/error.h"
#include "engine/platform/program.h"

namespace fw::bench {
namespace {

bool Measures(const Benchmark* benchmark, std::string_view figure) {
    return std::ranges::count(benchmark->figures, figure) > 0;
}

void RunAll(const std::vector<std::string>& wanted) {
    // Set before the forks so that the children inherit it; a value already in the environment is
    // kept.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    // Every name is checked before anything is measured, so a misspelt one does not cost a long
    // run.
    for (const std::string& figure : wanted)
        if (std::ranges::none_of(AllBenchmarks(), [&](const Benchmark* each) { return Measures(each, figure); }))
            throw Error("there is no figure \"{}\"", figure);

    for (const Benchmark* benchmark : AllBenchmarks()) {
        const auto is_wanted = [&](const std::string& figure) { return Measures(benchmark, figure); };
        if (!wanted.empty() && std::ranges::none_of(wanted, is_wanted)) continue;
        const pid_t child = fork();
        // The child leaves the loop here and ends by way of main, so it measures one benchmark and
        // never forks the next.
        if (child == 0) return benchmark->measure();
        int status = -1;
        waitpid(child, &status, 0);
        // A child killed by a signal also gives a status other than zero.
        if (status != 0) throw Error("{} could not be measured", benchmark->figures.front());
    }
}

}  // namespace
}  // namespace fw::bench

int main(int argc, char** argv) {
    std::vector<std::string> wanted;
    const auto declare = [&](CLI::App& command) {
        command.add_option("figure", wanted, "All of them, if none is named");
    };
    return fw::RunProgram(argc, argv, "Measures Fifth Wheel's speed and memory", declare,
                          [&] { fw::bench::RunAll(wanted); });
}
