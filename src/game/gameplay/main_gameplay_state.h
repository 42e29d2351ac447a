// For MainGameplay's own source files only.
#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/gameplay/career/fatigue.h"
#include "game/gameplay/controls/driving_controls.h"
#include "game/gameplay/controls/driving_keys.h"
#include "game/gameplay/garage_view.h"
#include "game/gameplay/hud/gauges.h"
#include "game/gameplay/main_gameplay.h"

namespace fw {

namespace ui {
class ProgressBar;
}

// The roadside point whose panel is open.
enum class OpenPoint { kNone, kFuel, kService, kSleep };

// Somebody works on the truck, or the driver sleeps.
struct ServiceWait {
    void (MainGameplay::*finish)();
    Handle<ui::ProgressBar> progress;  // may be absent
};

// Times are those of the game clock.
struct MainGameplay::State {
    State(MainGameplay& main, const Object& hud);

    DrivingKeys keys;
    Gauges gauges;
    DrivingControls controls;
    GarageView garage;

    // The start
    double initial_last_update = 0;
    bool doneOnce = false;             // the engine was started and the cover lifted
    bool fwgearset = false;            // the first gear was put in
    bool fade_to_transparent = false;  // the cover over the start is due to lift
    bool swheel_set = false;
    double last_update_swheel = 0;

    // The cab
    Transmission transmission_mode = Transmission::kAutomatic;
    bool gear_reverse = false;
    std::optional<double> ignited_at;   // while the engine is being started
    int ui_mirrors_mode = kMirrorsOff;  // a MirrorMode, or one stored out of range
    int headlights_phase = 0;           // a HeadlightPhase

    // The driver
    Fatigue fatigue;
    double last_update_fatigue = 0;
    double last_update_damage = 0;
    double last_update_levelup = 0;

    // Jobs
    int current_company_id = 0;
    Handle<Object> current_point_load, current_point_unload;
    bool held_after_delivery = false;

    // At the roadside
    OpenPoint current_point_id = OpenPoint::kNone;
    double fuel_slider_val = 0;  // how full the tank was when its panel opened
    std::vector<ServiceWait> waits;
    double last_update_timer = 0;  // all waits end together, counted from the start of the last
    double day_duration = 0;       // the weather's own lengths, while sleep hurries it
    double night_duration = 0;
    bool ferrycrossing = false;
    double ferrytimer = 0;

    // What the profile's totals already hold
    double start_game_time = 0;  // real time
    double saved_km = 0;         // of the driven truck
};

}  // namespace fw
