/*
 * Drives a tram round its closed line. A look ahead, taken several times a second, leaves a safe
 * speed behind; each frame combines that with the front sensor into a new speed, moves the nose
 * and lays the sections out behind it.
 */
#include "game/world/traffic/tram.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "game/gameplay/main_gameplay.h"
#include "game/world/traffic/driving_rules.h"
#include "game/world/traffic/foresight.h"
#include "game/world/traffic/front_sensor.h"

namespace fw {
namespace {

constexpr double kGatherRate = 0.5;  // of the missing speed, each second
constexpr double kFirmBraking = 5;   // m/s²
constexpr double kSecondsBetweenLooks = 0.15;
constexpr double kLookStep = 5;  // metres

}  // namespace

void Tram::OnStart() {
    // The tail starts at the beginning of the line: three sections of 10 m put the nose at 30.
    along_ = section_length * static_cast<double>(sections.size());
    PlaceSections();
}

void Tram::OnFrame() {
    if (MainGameplay::paused) return;
    if (SecondsSince(last_look_) > kSecondsBetweenLooks) WatchTheLine();
    const double dt = DeltaTime();
    const bool obstacle = front_trigger->IsOccupied() || safe_speed_ < kAsGoodAsStanding;
    if (obstacle) front_trigger->RecallSignals();
    if (obstacle || front_trigger->IsHeld()) {
        speed_ = SpeedAfter(speed_, 0, Demand::kStop, SpeedZone::kNormal, dt);
    } else {
        front_trigger->PassSignals();
        // Gains a share of the missing speed: from 0 towards 5 m/s, a step of 0.1 s gives 0.25. A
        // lower safe speed is approached at kFirmBraking at most.
        speed_ =
            std::min(Lerp(speed_, maxSpeed_toSet, kGatherRate * dt), std::max(safe_speed_, speed_ - kFirmBraking * dt));
    }
    along_ = Repeat(along_ + speed_ * dt, line.Length());
    sound->volume = speed_ / maxSpeed_toSet;
    PlaceSections();
}

void Tram::WatchTheLine() {
    last_look_ = Now();
    Foresight look(front_trigger->Owner().WorldPose(), half_width, speed_);
    // Wrapped, so that a stop beyond the line's start still lies ahead: on 1000 m, a nose at 990
    // is 20 m short of a stop at 10.
    for (const Stop& stop : stops) look.MindSignal(stop.signal, Repeat(stop.along - along_, line.Length()));
    for (double ahead = kLookStep; look.Reach(PointAt(along_ + ahead));) ahead += kLookStep;
    safe_speed_ = look.SafeSpeed();
}

// Both ends of each section are on the line, so that they meet at the joints.
void Tram::PlaceSections() {
    double front = along_;
    for (Object* section : sections) {
        // The head is taken before `front` moves back, so this tail is the next section's head.
        const Vec3 head = PointAt(front), tail = PointAt(front -= section_length);
        section->SetPose({(head + tail) / 2, LookRotation(head - tail)});
    }
}

}  // namespace fw
