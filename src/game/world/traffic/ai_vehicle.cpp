// A traffic vehicle's life, body and looks.
#include "game/world/traffic/ai_vehicle.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/world/traffic/front_sensor.h"
#include "game/world/traffic/traffic_area.h"

namespace fw {
namespace {

constexpr int kSlowestOnHighway = 15, kFastestOnHighway = 24;  // m/s
constexpr double kTownDespawnDistance = 250, kHighwayDespawnDistance = 350;
constexpr double kFirmBraking = 7;  // m/s², to get down to the safe speed
constexpr double kEasingOff = 3.5;  // m/s², for a bend or a slower zone
constexpr double kMoving = 1;       // m/s
constexpr double kPatience = 75;    // seconds; far longer than any red light
constexpr double kWheelSight = 120;
constexpr double kVolumePerSpeed = 0.08;
constexpr double kPitchAtRest = 0.8, kPitchPerSpeed = 0.04;
constexpr double kSensorDegreesPerSide = 10;
constexpr double kStopLightRunOn = 0.4;  // seconds, so that they do not flicker

}  // namespace

// Later calls use both pointers without a test, so the template must carry a body and lamps.
void AI_Vehicle::OnCreate() {
    rigidbody_ = &Owner().Require<RigidBody>();
    lamps_ = Owner().GetInTree<TrafficLamps>();
}

void AI_Vehicle::OnStart() {
    const int device_class = Level::GetDeviceRange();
    if (device_class <= habits_.shadowless_up_to) Destroy(shadow.get());
    // With silent_from at -1 the engine is off for classes -1 and 0, with 0 for class 0 alone.
    // Classes above 0 keep the sound.
    if (device_class >= habits_.silent_from && device_class <= 0) engine_sound->SetEnabled(false);
}

// Starts a new life for an object that may have driven before. Join is shared with adoption and
// leaves speed and body alone, so everything a fresh start needs is reset here. OnSpawned stays
// last, because a subclass may replace values drawn above, as trucks do with hw_max_speed_.
void AI_Vehicle::Initiate(TrafficArea& area, const Waypoint& node) {
    Join(area, node);
    rigidbody_->Stop();
    current_speed_ = steer_angle_ = inputSteer_ = 0;
    backs_until_ = gives_way_until_ = 0;
    slowdown_on_turn_ = slowdown_on_intersection_ = false;
    hw_max_speed_ = RandomInt(kSlowestOnHighway, kFastestOnHighway + 1);
    if (!paints.empty()) painted->tint = The<SharedRandom>().Pick(paints);
    lights_ = area.main->IsNight();
    // Otherwise the time spent in the pool would count as standing, and could pass kPatience at
    // once.
    last_moved_ = Now();
    OnSpawned();
}

void AI_Vehicle::Join(TrafficArea& area, const Waypoint& node) {
    Enlist(area);
    curr_waypoint_ = &node;
    zone_ = node.zone;
    // A branch chosen under the former area must not steer the vehicle on its new route.
    chosen_branch_ = nullptr;
    last_look_ = -INFINITY;
}

void AI_Vehicle::OnKilled() {
    rigidbody_->Stop();
    front_trigger->Clear();
    front_trigger->ForgetSignals();
}

double AI_Vehicle::SecondsStanding() const { return SecondsSince(last_moved_); }

// The up vector's y is the cosine of the tilt, so this means more than 60 degrees.
bool AI_Vehicle::IsOverturned() const { return Owner().Up().y < 0.5; }

void AI_Vehicle::OnStep() {
    if (!IsUnderWay()) return;
    // The road ends here. Steering and navigation need a node that leads on.
    if (!curr_waypoint_->FirstNext()) return KillMe();
    NavigateTowardsWaypoint();
    ApplySpeed();
}

double AI_Vehicle::ZoneSpeed() const {
    if (zone_ == SpeedZone::kHighway) return hw_max_speed_;
    return zone_ == SpeedZone::kLowSpeed ? slow_max_speed : normal_max_speed;
}

// Only the speed along the vehicle is set. Along its motion, one that rolled back on a hill would drive off backwards.
void AI_Vehicle::ApplySpeed() {
    const double dt = DeltaTime();
    const Vec3 forward = Owner().Forward(), velocity = rigidbody_->Velocity();
    const double speed = glm::dot(velocity, forward);
    const double target = SpeedTarget(ZoneSpeed(), zone_, inputSteer_);
    const bool stops = demand_ == Demand::kStop;
    // Unless it has to stop, the vehicle loses at most 3.5 m/s² here, however far the target
    // drops.
    const double wanted =
        std::max(SpeedAfter(speed, target, demand_, zone_, dt), stops ? -INFINITY : speed - kEasingOff * dt);
    // The safe speed may brake harder, at up to 7 m/s². At 20 m/s with a step of 0.02 s and a safe
    // speed of 10, wanted is at least 19.93 and allowed is 19.86, so the result is 19.86.
    const double allowed = std::max(safe_speed_, speed - kFirmBraking * dt);
    // The last term limits the gain, at 3 m/s² to 0.06 m/s in a step of 0.02 s. It counts from 0
    // when the vehicle rolls backwards, so a rollback ends in one step.
    current_speed_ = std::min({wanted, allowed, std::max(speed, 0.0) + acceleration * dt});
    rigidbody_->SetVelocity(velocity + forward * (current_speed_ - speed));

    // A stopping vehicle keeps its wheels turned as they were, and one that backs off does so
    // straight.
    if (!stops) steer_angle_ = demand_ == Demand::kBack ? 0 : SteerAngle(inputSteer_, zone_, speed);
    Steer(steer_angle_);
    const double torque = zone_ == SpeedZone::kHighway ? habits_.highway_torque : habits_.town_torque;
    // Torque is given only in a step that gains speed. The comparison relies on the order of the
    // Demand values.
    Drive(current_speed_ > speed && demand_ > Demand::kStop ? torque : 0, stops ? habits_.brake_torque : 0);

    if (speed > kMoving) last_moved_ = Now();
    // Besides a stop, only a safe speed that asks for more than 3.5 m/s² lights the stop lights.
    // With a step of 0.02 s the threshold is 0.07 m/s, so easing off for a bend leaves them dark.
    if (stops || speed - allowed > kFirmBraking * dt / 2) last_braked_ = Now();
}

void AI_Vehicle::Update() {
    despawn_distance = zone_ == SpeedZone::kHighway ? kHighwayDespawnDistance : kTownDespawnDistance;
    // The sensor looks into the bend, 10 degrees for an inputSteer_ of 1, and straight ahead when
    // the vehicle is slow or backing.
    front_trigger->Owner().SetLocalRotation(Yaw(current_speed_ > kMoving ? kSensorDegreesPerSide * inputSteer_ : 0));
    lamps_->Show(WantedLamps());
    // A car reaches its limit of 0.75 at about 9.4 m/s. Backing gives a negative product, which
    // the clamp turns into silence, while the pitch below goes by the absolute speed.
    engine_sound->volume = Clamp(current_speed_ * kVolumePerSpeed, 0, habits_.loudest);
    engine_sound->pitch = kPitchAtRest + kPitchPerSpeed * std::abs(current_speed_);
    if (DistanceToTarget() < kWheelSight) TurnShownWheels();
}

TrafficLamps::Lit AI_Vehicle::WantedLamps() const {
    return {.headlights = lights_,
            .tail_lights = lights_,
            .stop_lights = slowdown_on_intersection_ || SecondsSince(last_braked_) < kStopLightRunOn};
}

void AI_Vehicle::TurnShownWheels() {
    constexpr double kDegreesPerMetre = 125, kYawRate = 2;
    // At 125 degrees per metre a wheel turns once in 2.88 m. Wrapping at 360 keeps the angle small
    // however far the vehicle drives.
    wheel_roll_ = Repeat(wheel_roll_ + kDegreesPerMetre * current_speed_ * DeltaTime(), 360);
    wheel_yaw_ = LerpAngle(wheel_yaw_, steer_angle_, kYawRate * DeltaTime());
    // The roll about the axle is applied first and the yaw after it. The other way round, the
    // steered wheel would wobble about an axle that no longer fits it.
    const Quat roll = AngleAxis(wheel_roll_, kRight), steered = Yaw(wheel_yaw_) * roll;
    for (const ShownWheel& wheel : shown_wheels) wheel.mesh->SetLocalRotation(wheel.steers ? steered : roll);
}

// A wreck, or one that is hopelessly stuck, is cleared away while nobody looks. Two that wait for each other in a
// junction would close it for good, and go even in plain view.
void AI_Vehicle::LookAround() {
    lights_ = Area().main->IsNight();
    const bool is_stuck = SecondsStanding() > kPatience;
    // Standing is timed from the last step above 1 m/s, so creeping in a jam does not count as
    // moving.
    const bool blocks_junction = is_stuck && curr_waypoint_->is_intersection;
    if (blocks_junction || ((is_stuck || IsOverturned()) && !Area().IsInPlainView(Owner().Position()))) KillMe();
}

}  // namespace fw
