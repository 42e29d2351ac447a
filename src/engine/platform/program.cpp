/*
 * Runs a program's work inside one set of handlers, which turn the outcome into an exit code: 2
 * for a wrong option, 1 for any other standard exception.
 */
#include "engine/platform/program.h"

#include <filesystem>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/heap.h"

namespace fw {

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
        // CLI11 throws Success for requests such as --help. It derives from ParseError, so it has
        // to be caught first.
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
