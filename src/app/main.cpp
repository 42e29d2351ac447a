/*
 * Reads the command line, then opens the game at its title and plays until the player quits.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "engine/platform/folders.h"
#include "engine/platform/program.h"

int main(int argc, char** argv) {
    // A fresh seed at each launch, where AppOptions alone would give 1.
    fw::AppOptions options{.seed = std::random_device{}(), .draw = true, .live = true};
    const auto declare = [&](CLI::App& command) {
        command.add_option("--data-dir", options.data_dir, "Keep the profile, settings and photos in this folder");
        command.add_option("--server", options.server, "Play together through the room server at HOST:PORT");
        command.add_flag("--full-screen", options.full_screen, "Start in full screen (F11 switches)");
    };
    return fw::RunProgram(argc, argv, "Fifth Wheel: a truck-driving career across Europe", declare, [&] {
        // Both folders are set together: with --data-dir given, config_dir stays empty and the
        // settings are read from that same folder.
        if (options.data_dir.empty()) {
            options.data_dir = fw::UserDataFolder("fifthwheel");
            options.config_dir = fw::UserConfigFolder("fifthwheel");
        }
        fw::App app(options);
        app.ShowTitle();
        app.Play();
    });
}
