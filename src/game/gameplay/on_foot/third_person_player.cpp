/*
 * Moves the walking driver by physics and keeps the gait from which his legs are posed. Each Move
 * checks the ground, turns him, lets him jump or fall, fits the capsule and updates the gait,
 * whose speed then becomes his velocity on the ground. The order counts, as the later steps read
 * what the earlier ones found about ground and headroom. OnFrame advances the stride and swings
 * the view heading between those steps.
 */
#include "game/gameplay/on_foot/third_person_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/layers.h"
#include "game/profile/level.h"

namespace fw {
namespace {

// Metres
constexpr double kGroundCheckFrom = 0.1;
constexpr double kReachWhileRising = 0.01;
constexpr double kAwkwardDoorOffset = 1;

constexpr int kTruckWithAwkwardDoor = 32;
constexpr double kGaitDampSeconds = 0.1;
constexpr double kViewTurnSpeed = 70;  // degrees a second, at a run across the picture
constexpr LayerMask kObstacles = ~LayerBit(kLayerWalker);

}  // namespace

void ThirdPersonPlayer::OnCreate() {
    body_ = Owner().Require<RigidBody>();
    capsule_ = Owner().Require<CapsuleCollider>();
    standing_height_ = capsule_->Height();
    ground_reach_ = m_GroundCheckDistance;
    body_->SetFrozen(Freeze::kRotation);
}

void ThirdPersonPlayer::SetDrivingFreeze(bool freeze) {
    body_->SetKinematic(freeze);
    capsule_->SetEnabled(!freeze);
}

void ThirdPersonPlayer::GetOut(const Object& exit) {
    const Vec3 offset = Level::GetVehicle() == kTruckWithAwkwardDoor ? kRight * kAwkwardDoorOffset : Vec3{};
    view_heading_ = exit.Heading();
    // Upright, however the truck leans.
    Owner().SetPose({exit.Position() + offset, Yaw(view_heading_)});
    gait = {};
    SetDrivingFreeze(false);
    body_->Stop();
}

void ThirdPersonPlayer::GetIn() { gait.Crouch = crouching_ = false; }

void ThirdPersonPlayer::Spit() {
    spit_particles->Play();
    audio_spit->Play();
}

// The view trails the driver as if on a lead: were it fixed behind him, running towards it would spin him round.
void ThirdPersonPlayer::OnFrame() {
    gait.Advance(DeltaTime());
    const double across = std::sin(Radians(Owner().Heading() - view_heading_));
    // Running at 4.2 m/s square across the view turns it by 70 degrees a second. Straight towards
    // the camera the sine is 0, and the view stays.
    view_heading_ += kViewTurnSpeed * across * gait.Speed() / Gait::kRunSpeed * DeltaTime();
    root_pos->SetRotation(Yaw(view_heading_));
}

void ThirdPersonPlayer::Move(Vec3 move, bool crouch, bool jump) {
    CheckGround();
    move /= std::max(glm::length(move), 1.0);
    move = Owner().InverseTransformDirection(move - ground_normal_ * glm::dot(move, ground_normal_));
    // With a negative zero in z, atan2 would give half a turn for no movement at all, so that case
    // is caught first.
    const double turn = move == Vec3{} ? 0 : std::atan2(move.x, move.z);
    Owner().Rotate(kUp * (Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, move.z) * turn * DeltaTime()));

    if (!grounded_) {
        Fall();
    } else if (jump && !crouch && gait.IsGrounded()) {
        TakeOff();
    }
    FitCapsule(crouch);
    UpdateGait(move.z, turn);
    if (grounded_) body_->SetVelocity(Owner().Forward() * gait.Speed() + kUp * body_->Velocity().y);
}

void ThirdPersonPlayer::CheckGround() {
    const auto ground = Raycast(Owner().Position() + kUp * kGroundCheckFrom, -kUp, ground_reach_, kObstacles);
    grounded_ = ground.has_value();
    ground_normal_ = ground ? ground->normal : kUp;
}

void ThirdPersonPlayer::TakeOff() {
    body_->SetVelocity(AtHeight(OnMap(body_->Velocity()), m_JumpPower));
    grounded_ = false;
    ground_reach_ = kGroundCheckFrom;
}

// The force comes on top of normal gravity: a multiplier of 2 adds the body's weight once more.
// While he rises, the ground ray starts 0.1 m above the feet and reaches 0.01 m, too short to find
// the ground he has just left.
void ThirdPersonPlayer::Fall() {
    body_->AddForce(-kUp * (body_->Mass() * kGravity * (m_GravityMultiplier - 1)));
    ground_reach_ = body_->Velocity().y < 0 ? m_GroundCheckDistance : kReachWhileRising;
}

void ThirdPersonPlayer::FitCapsule(bool crouch) {
    const double probe = capsule_->Radius() / 2;
    // Begun clear of the ground, on which a cast from the feet would catch.
    const Vec3 from = Owner().Position() + kUp * (2 * probe);
    // Low headroom keeps him crouched even when nobody asks for it. With a height of 1.8 and a
    // radius of 0.4 the probe is 0.2: its centre goes from 0.4 up by 1.2 to 1.6, so its top ends
    // at 1.8, the standing height.
    crouching_ = (grounded_ && crouch) || SphereCast(from, probe, kUp, standing_height_ - 3 * probe, kObstacles);
    const double height = crouching_ ? standing_height_ / 2 : standing_height_;
    if (height == capsule_->Height()) return;
    capsule_->SetHeight(height);
    // The origin is at the feet, so half the height as centre keeps them where they are.
    capsule_->SetCenter(kUp * (height / 2));
}

void ThirdPersonPlayer::UpdateGait(double forward, double turn) {
    // The share follows the time passed, so the damping is alike at any step length: 0.02 s closes
    // about 18% of the gap.
    const double share = 1 - std::exp(-DeltaTime() / kGaitDampSeconds);
    gait.Forward = Lerp(gait.Forward, forward, share);
    gait.Turn = Lerp(gait.Turn, turn, share);
    gait.Crouch = crouching_;
    gait.OnGround = grounded_;
    if (grounded_) {
        // Set only on the ground, so the value from take-off holds through the jump. A phase of
        // 0.4 with an offset of 0.2 gives 0.6, hence the negative side.
        gait.JumpLeg = (Repeat(gait.phase + m_RunCycleLegOffset, 1) < 0.5 ? 1 : -1) * forward;
    } else {
        gait.Jump = body_->Velocity().y;
    }
}

}  // namespace fw
