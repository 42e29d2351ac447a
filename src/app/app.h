#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/engine.h"

namespace fw {

struct AppOptions {
    std::filesystem::path data_dir;    // the profile is kept in memory when this is empty
    std::filesystem::path config_dir;  // the data folder when this is empty
    std::string server;                // in place of the settings' room server
    std::uint64_t seed = 1;
    bool draw = false;
    Vec2i window_size{1280, 720};
    bool full_screen = false;
    // A person plays: the real machine, date, input devices and speakers. Otherwise every run is the same.
    bool live = false;
};

// One launch of the game: the engine, its services and all the content, with no scene loaded yet.
class App {
public:
    explicit App(const AppOptions& options = {});

    void ShowTitle();
    // Skips the title and the menu, as a player who continues a career would.
    void StartGame();
    // At the display's pace, until the player quits.
    void Play();

    Engine engine;
};

}  // namespace fw
