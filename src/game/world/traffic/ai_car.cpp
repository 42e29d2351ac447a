/*
 * Adds to the shared vehicle logic what cars and trucks do on their own: blinkers, a headlight
 * flash and a towed trailer. The base class calls in through its hooks: OnBranchChosen starts a
 * signal and the slowdown for a turn, OnBranchTaken lets the signal run out, and Update ends the
 * slowdown once nothing is signalled. Lamp states flow from blinkers_ and last_flash_ through
 * WantedLamps to the car, and from there to the trailer.
 */
#include "game/world/traffic/ai_car.h"

#include "engine/core/clock.h"
#include "engine/physics/coupling_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/pool.h"
#include "game/layers.h"
#include "game/world/traffic/front_sensor.h"
#include "game/world/traffic/traffic_area.h"

namespace fw {
namespace {

using Side = Blinkers::Side;

constexpr double kTruckHighwaySpeed = 11;  // m/s

// Two short flashes.
bool IsFlashLit(double seconds) { return seconds <= 0.2 || (seconds >= 1 && seconds <= 1.2); }

// Follows the first successors through a junction to the first node outside it, or to the last
// node if the road ends inside. The chain must do one or the other, since the loop has no other
// exit.
const Waypoint& WayOut(const Waypoint& branch) {
    const Waypoint* node = &branch;
    while (node->is_intersection && node->FirstNext()) node = node->FirstNext();
    return *node;
}

}  // namespace

AI_Car::AI_Car()
    : AI_Vehicle({.reach_in_intersection = 5,
                  .reach_on_highway = 3.5,
                  .reach = 4,
                  .town_torque = 7000,
                  .highway_torque = 15000,
                  .brake_torque = 50,
                  .loudest = 0.75,
                  .shadowless_up_to = 0,
                  .silent_from = -1}) {}

void AI_Car::OnSpawned() {
    blinkers_ = {};
    // Initiate has already drawn a highway speed of 15 to 24 m/s, and this hook runs after that,
    // so the truck's 11 m/s wins.
    if (IsTruck()) hw_max_speed_ = kTruckHighwaySpeed;
}

void AI_Car::AttachTraier(Object& trailer) {
    // Both bodies should be at rest when coupled. Initiate has stopped the truck, and this stops a
    // trailer that comes from the pool.
    auto& towed = trailer.Require<RigidBody>();
    towed.Stop();
    trailer_ = trailer;
    trailer_lamps_ = trailer.GetInTree<TrafficLamps>();
    trailer_joint_ = Owner().Add<CouplingJoint>(towed, trailer_spawn->LocalPosition());
}

void AI_Car::TurnSignals(Side side) { side == Side::kNone ? blinkers_.StopSoon() : blinkers_.Signal(side); }

void AI_Car::OnKilled() {
    AI_Vehicle::OnKilled();
    if (!trailer_) return;
    // At once: this truck may be out again, with another trailer, before the frame ends.
    trailer_joint_->SetEnabled(false);
    Destroy(trailer_joint_.get());
    // The exchange empties trailer_ before Despawn runs, so Update no longer touches the lamps of
    // a trailer that has gone back.
    Pool::Despawn(*std::exchange(trailer_, nullptr));
}

void AI_Car::OnBranchChosen(const Waypoint& branch) {
    // The side is judged by the exit of the junction, because the first node of a branch may still
    // lie almost straight ahead.
    const double side = SideValue(Owner().WorldPose(), WayOut(branch).position);
    if (!IsTurn(side)) return;
    TurnSignals(side < 0 ? Side::kLeft : Side::kRight);
    slowdown_on_intersection_ = true;
}

void AI_Car::Steer(double angle) {
    for (WheelCollider* wheel : front_wheels) wheel->steer_angle = angle;
}

void AI_Car::Drive(double motor_torque, double brake_torque) {
    for (WheelCollider* wheel : front_wheels) {
        wheel->motor_torque = motor_torque;
        wheel->brake_torque = brake_torque;
    }
}

void AI_Car::Update() {
    // The blinkers and the flash must be up to date before AI_Vehicle::Update, which asks
    // WantedLamps what to show. The trailer comes last, so that it copies the lamps of this same
    // frame.
    blinkers_.Update();
    if (blinkers_.Signalled() == Side::kNone) slowdown_on_intersection_ = false;
    if (!lights_) FlashAtOncomingPlayer();
    AI_Vehicle::Update();
    if (trailer_) trailer_lamps_->Show(Lamps());
}

TrafficLamps::Lit AI_Car::WantedLamps() const {
    TrafficLamps::Lit lit = AI_Vehicle::WantedLamps();
    // Or-ing keeps headlights that are on at night from going out between flashes. Before the
    // first flash the elapsed time is infinite, which counts as unlit.
    lit.headlights |= IsFlashLit(SecondsSince(last_flash_));
    lit.left_blinkers = blinkers_.IsLit(Side::kLeft);
    lit.right_blinkers = blinkers_.IsLit(Side::kRight);
    return lit;
}

void AI_Car::FlashAtOncomingPlayer() {
    constexpr double kSecondsBetweenFlashes = 10, kReach = 6, kHeadOn = 150, kBumperHeight = 0.8;
    constexpr double kNearTarget = 40;  // spares the others the ray
    if (SecondsSince(last_flash_) <= kSecondsBetweenFlashes || DistanceToTarget() > kNearTarget) return;
    const Object& sensor = front_trigger->Owner();
    // Headings must be within 30 degrees of opposite: 10 against 185 differs by 175 and passes, 10
    // against 150 differs by 140 and does not. The ray is cast only after that test. It is raised
    // because the sensor's object stands on the road.
    if (std::abs(DeltaAngle(Owner().Heading(), Area().player->Heading())) > kHeadOn &&
        Raycast(sensor.Position() + kUp * kBumperHeight, sensor.Forward(), kReach, LayerBit(kLayerRig)))
        last_flash_ = Now();
}

void AI_Car::OnTriggerEnter(Collider& other) {
    const std::string& zone = other.Owner().tag;
    if (zone == tag::kBlinkLeft) TurnSignals(Side::kLeft);
    if (zone == tag::kBlinkRight) TurnSignals(Side::kRight);
    if (zone == tag::kBlinkStop) TurnSignals(Side::kNone);
}

void AI_Car::OnContact(const Contact& contact) {
    if (contact.other.Owner().tag == tag::kCar) blinkers_.SwitchOnHazards();
}

}  // namespace fw
