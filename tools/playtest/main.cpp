/*
 * Plays a script against a Player, one command a line, and stops at the first that fails. The
 * command line fills the AppOptions, and Play adds a temporary profile if none was named. A
 * failure leaves as an Error with the script, the line's number and its text, after an attempt at
 * a picture if the game is being drawn.
 */
#include <CLI/CLI.hpp>

#include "engine/core/data_file.h"
#include "engine/core/text.h"
#include "engine/platform/folders.h"
#include "engine/platform/program.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

void PhotographFailure(Player& player) {
    Words shot("shot failure.png");
    RunCommand(player, shot);
}

void Play(const std::filesystem::path& script, AppOptions options) {
    // Has to come before the game starts SDL. A driver already set in the environment is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    // Declared before the player, so it is destroyed after it: the game has closed by the time its
    // folder goes.
    const TemporaryFolder fresh_profile;
    if (options.data_dir.empty()) options.data_dir = fresh_profile.Path();
    Player player(std::move(options));

    const std::string text = ReadWholeFile(script);
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        try {
            Words words(line);
            // Lines without words are skipped but still counted, so the number reported matches
            // the script's.
            if (!words.AtEnd()) RunCommand(player, words);
        } catch (const std::exception& error) {
            const std::string failure = fmt::format("{}:{}: {}: {}", script.string(), number, Trim(line), error.what());
            if (player.IsLaunched() && player.Options().draw) {
                // The line that failed matters more than its picture, so a shot that fails too only adds to it.
                try {
                    PhotographFailure(player);
                } catch (const std::exception& shot_error) {
                    throw Error("{}\n(and failure.png could not be saved: {})", failure, shot_error.what());
                }
            }
            throw Error("{}", failure);
        }
    }
}

}  // namespace
}  // namespace fw::playtest

int main(int argc, char** argv) {
    fw::AppOptions options;
    std::filesystem::path script;
    const auto declare = [&](CLI::App& command) {
        command.add_flag("--draw", options.draw, "Draw, so that the script's shots are saved");
        command.add_option("--data-dir", options.data_dir, "Play on this profile instead of a fresh one");
        command.add_option("--seed", options.seed, "Of the game's random numbers");
        command.add_option("--server", options.server, "The room server, as HOST:PORT; plays at the wall clock's pace");
        command.add_option("script", script, "One command a line: see docs/playtest.md")->required();
    };
    return fw::RunProgram(argc, argv, "Plays Fifth Wheel from a script", declare,
                          [&] { fw::playtest::Play(script, options); });
}
