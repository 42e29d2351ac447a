#pragma once

#include "engine/scene/object.h"
#include "game/gameplay/on_foot/gait.h"

namespace fw {

class AudioSource;
class CapsuleCollider;
class ParticleSystem;
class RigidBody;

// The driver on foot, at the root of the art "Characters/driver" with a body and a capsule. Its origin is at the feet.
class ThirdPersonPlayer : public Component {
public:
    double m_MovingTurnSpeed = 360;  // degrees a second, for each radian still to turn
    double m_StationaryTurnSpeed = 180;
    double m_JumpPower = 12;  // m/s
    double m_GravityMultiplier = 2;
    double m_RunCycleLegOffset = 0.2;
    double m_GroundCheckDistance = 0.1;  // down from 0.1 m above the feet

    Handle<Object> root_pos;  // what the camera follows
    Handle<AudioSource> audio_spit;
    Handle<ParticleSystem> spit_particles;
    Gait gait;

    // One physics step's worth. `move` is in the world, and counts up to a length of 1.
    void Move(Vec3 move, bool crouch, bool jump);
    void SetDrivingFreeze(bool freeze);
    void GetOut(const Object& exit);
    void GetIn();
    void Spit();

private:
    void OnCreate() override;
    void OnFrame() override;

    void CheckGround();
    void TakeOff();
    void Fall();
    void FitCapsule(bool crouch);
    void UpdateGait(double forward, double turn);

    Handle<RigidBody> body_;
    Handle<CapsuleCollider> capsule_;
    double standing_height_ = 0;
    double ground_reach_ = 0;  // of the ground check, now
    Vec3 ground_normal_ = kUp;
    bool grounded_ = false;
    bool crouching_ = false;
    double view_heading_ = 0;
};

}  // namespace fw
