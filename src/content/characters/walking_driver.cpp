#include "content/characters/characters.h"
#include "content/characters/figure.h"
#include "content/characters/stances.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/art.h"
#include "game/gameplay/on_foot/driver.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/gameplay/on_foot/third_person_player_control.h"
#include "game/layers.h"

namespace fw {
namespace {

// Metres
constexpr double kRadius = 0.3, kHeight = 1.8;
constexpr double kViewHeight = 1.25;
constexpr double kStepDown = 0.3;  // of the ground check: a kerb is no fall

constexpr double kJumpSpeed = 6;  // m/s: onto a low wall, but not over the hedge at the edge of the land
constexpr SurfaceMaterial kSlippery{.friction = 0};  // or he would cling to walls
constexpr double kBlendRate = 12;                    // a second
constexpr double kStridesFrom = 0.5;                 // m/s
constexpr double kLookIntoTurn = 18;                 // degrees for each radian still to turn

// Poses the figure as the gait says, easing into and out of a crouch or a jump.
class GaitPoser : public Component {
public:
    GaitPoser(const ThirdPersonPlayer& player, Figure& figure, Object& mouth)
        : gait_(player.gait), figure_(figure), mouth_(mouth) {}

private:
    void OnEnable() override { crouched_ = airborne_ = 0; }
    void OnFrame() override {
        crouched_ = Lerp(crouched_, gait_.Crouch, kBlendRate * DeltaTime());
        airborne_ = Lerp(airborne_, !gait_.OnGround, kBlendRate * DeltaTime());
        const double speed = gait_.Speed();
        Stance stance = Lerp(Standing(Now()), Striding(gait_.phase, speed), speed / kStridesFrom);
        stance = Lerp(stance, Crouching(gait_.phase, speed), crouched_);
        stance = Lerp(stance, Leaping(gait_.Jump / kJumpSpeed, gait_.JumpLeg), airborne_);
        stance.head.y += kLookIntoTurn * gait_.Turn;
        figure_.Strike(stance);
        mouth_.SetLocalPosition(SolveBones(stance)[kHeadBone] * joint::kMouth);
    }

    const Gait& gait_;
    Figure& figure_;
    Object& mouth_;
    double crouched_ = 0, airborne_ = 0;
};

ParticleStyle Spittle() {
    return {.rate = 0,
            .burst = 9,
            .plays_at_start = false,
            .spread = 5,
            .speed = {3, 4.2},
            .life = {0.5, 0.7},
            .size = {0.03, 0.06},
            .acceleration = {0, -9.8, 0},
            .end_color = kWhite.WithAlpha(0.6),
            .stretch = 0.02};
}

}  // namespace

void BuildWalkingDriver(Object& root) {
    root.SetLayer(kLayerWalker);
    // Too light to shove a truck, however stubbornly he walks into it.
    root.Add<RigidBody>(1);
    root.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2)).SetMaterial(&kSlippery);

    Object& mouth = root.AddChild("mouth", joint::kMouth, Euler(-15, 20, 0));
    auto& player = root.Add<ThirdPersonPlayer>();
    player.m_JumpPower = kJumpSpeed;
    player.m_GroundCheckDistance = kStepDown;
    player.root_pos = root.AddChild("root_pos", kUp * kViewHeight);
    player.audio_spit = mouth.Add<AudioSource>(The<Art>().Load<AudioClip>("Sounds/spit"));
    player.spit_particles = mouth.Add<ParticleSystem>(Spittle());
    root.Add<ThirdPersonPlayerControl>();
    root.Add<Driver>();
    root.Add<GaitPoser>(player, AddFigure(root, "driver", Standing()), mouth);
}

}  // namespace fw
