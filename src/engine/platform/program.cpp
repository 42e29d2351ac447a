#include "engine/platform/program.h"

#include <malloc.h>

#include <filesystem>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace fw {
namespace {

// Left alone, the allocator hands the rasteriser's buffers back to the system and fetches them again in every frame.
void KeepFreedMemory() {
    constexpr int kThresholdBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, 2 * kThresholdBytes);
    mallopt(M_MMAP_THRESHOLD, kThresholdBytes);
    // With a heap for each worker, every one of them would keep what it freed after building a region.
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace

int RunProgram(int argc, char** argv, const char* description, const std::function<void(CLI::App&)>& declare,
               const std::function<void()>& run) {
    const std::string name = std::filesystem::path(argv[0]).filename();
    CLI::App options(description, name);
    try {
        declare(options);
        options.parse(argc, argv);
        KeepFreedMemory();
        run();
        return 0;
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace fw
