/*
 * Runs one wash as a small state machine: Init starts it, and each late frame moves the gantry
 * towards the end point, then back to the start, where the truck is told. Water runs from Init to
 * EndWash, and the brushes turn while the state is not idle.
 */
#include "game/world/car_wash.h"

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kMetresPerFrame = 0.01;
constexpr double kDegreesPerFrame = 10;
// Ten times the step, so the gantry cannot jump over its goal. The distance is taken in all three
// axes, so both points must lie close to the gantry's line.
constexpr double kArrivalDistance = 0.1;

}  // namespace

void CarWash::Init() {
    state_ = State::kForward;
    Particles(true);
}

void CarWash::OnLateFrame() {
    if (state_ == State::kForward) {
        if (MoveGantry(kMetresPerFrame, *end_point)) state_ = State::kBack;
    } else if (state_ == State::kBack) {
        if (MoveGantry(-kMetresPerFrame, *start_point)) EndWash();
    }
    if (IsWashing()) SpinBrushes();
}

void CarWash::Particles(bool play) {
    for (ParticleSystem* water : water_particles) play ? water->Play() : water->Stop();
}

bool CarWash::MoveGantry(double step, const Object& goal) {
    baza->SetLocalPosition(baza->LocalPosition() + kForward * step);
    return glm::distance(baza->Position(), goal.Position()) < kArrivalDistance;
}

void CarWash::EndWash() {
    // Goes idle first, so that the truck finds IsWashing() false when it is called.
    state_ = State::kIdle;
    Particles(false);
    if (vehicle) vehicle->WashVehicle(false);
}

void CarWash::SpinBrushes() {
    perie_l->Rotate(kUp * kDegreesPerFrame);
    perie_r->Rotate(kUp * kDegreesPerFrame);
    perie_top->Rotate(kRight * kDegreesPerFrame);
}

}  // namespace fw
