/*
 * Writes the state of a truck into paired labels and rings and a rev needle. The constructor finds
 * the widgets and writes the speed unit once, and each Show method then updates its own
 * instrument. ShowFuel and ShowRevs move only a part of the way at each call, by the frame time,
 * so they have to be called every frame to glide. The others set their value at once.
 */
#include "game/gameplay/hud/gauges.h"

#include "engine/core/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/ui/bind_by_name.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kNeedleSweep = 250;  // degrees
constexpr double kRpmAtStop = 350;
constexpr double kRpmOfSweep = 2500;
constexpr double kLeastShownRpm = 500;  // below it the needle waits, so that it does not dive in a stall
constexpr double kNeedleRate = 5;       // per second
constexpr double kArcSlack = 55;        // degrees, the gap of the dial
constexpr double kFuelRingRate = 2;

// The second of a pair has the same name with a 2 after it, as in val_gear and val_gear2.
template <typename T>
std::array<Handle<T>, 2> BindPair(const Object& hud, const std::string& name) {
    return {hud.Require<T>(name), hud.Require<T>(name + "2")};
}

void Fill(const std::array<Handle<ui::Sprite>, 2>& rings, double fill) {
    for (ui::Sprite* ring : rings) ring->fill = fill;
}

void Write(const std::array<Handle<ui::Label>, 2>& labels, std::string_view text) {
    for (ui::Label* label : labels) label->SetText(text);
}

}  // namespace

// Forward gears count from neutral, so the one just above it reads 1.
std::string GearLabel(int gear) {
    if (gear == kGearReverse) return "R";
    return gear == kGearNeutral ? "N" : std::to_string(gear - kGearNeutral);
}

Gauges::Gauges(const Object& hud)
    : speed_(BindPair<ui::Label>(hud, "val_speed")),
      gear_(BindPair<ui::Label>(hud, "val_gear")),
      fuel_(BindPair<ui::Sprite>(hud, "circle_progress_fuel")),
      rest_(BindPair<ui::Sprite>(hud, "circle_progress_fatigue")),
      condition_(BindPair<ui::Sprite>(hud, "circle_progress_damage")) {
    FW_BIND(hud, rpm_needle);
    FW_BIND(hud, rpm_arc);
    FW_BIND(hud, engine_lamp);
    Write(BindPair<ui::Label>(hud, "val_speed_metric"), Level::GetSpeed() != 0 ? "MPH" : "KM/H");
}

void Gauges::ShowSpeed(const Vehicle& truck) {
    Write(speed_, std::to_string(static_cast<int>(truck.vehicleController->vehicleSpeed)));
}

void Gauges::ShowGear(const Vehicle& truck) { Write(gear_, GearLabel(truck.drivetrain->gear)); }

void Gauges::ShowFuel(const Vehicle& truck) {
    // With the engine off the ring sinks to empty, whatever is in the tank.
    shown_fuel_ = Lerp(shown_fuel_, truck.engine_on ? truck.fuel_percent : 0, kFuelRingRate * DeltaTime());
    Fill(fuel_, shown_fuel_);
}

void Gauges::ShowRest(int rest_percent) { Fill(rest_, rest_percent / 100.0); }

// Damage counts up to 100 while the ring shows what is left: 25 fills three quarters.
void Gauges::ShowCondition(const Vehicle& truck) { Fill(condition_, 1 - truck.damage / 100.0); }

void Gauges::ShowRevs(const Vehicle& truck) {
    engine_lamp->color = truck.engine_on ? MainGameplay::color_white : MainGameplay::color_red;
    const double rpm = truck.drivetrain->rpm;
    if (truck.engine_on && rpm <= kLeastShownRpm) return;
    // Clockwise is a negative turn about z.
    const double goal = truck.engine_on ? -(rpm - kRpmAtStop) * kNeedleSweep / kRpmOfSweep : 0;
    // At 1600 rpm the goal is -(1600 - 350) * 250 / 2500 = -125 degrees, half the sweep.
    const double angle = LerpAngle(rpm_needle->LocalEulerAngles().z, goal, kNeedleRate * DeltaTime());
    rpm_needle->SetLocalEulerAngles({0, 0, angle});
    // Read clockwise from the stop, with a little room for the needle to settle back past it.
    const double sweep = Repeat(kArcSlack - angle, 360) - kArcSlack;
    // An angle of -125, or 235 for the same place, gives a sweep of 180 - 55 = 125 and half an
    // arc. At 10 degrees past the stop the sweep is 45 - 55 = -10, which is clamped to an empty
    // arc; without the slack it would wrap to 350 and fill the arc.
    rpm_arc->fill = Clamp01(sweep / kNeedleSweep);
}

}  // namespace fw
