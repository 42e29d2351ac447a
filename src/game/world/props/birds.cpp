/*
 * Spawns flocks under the owner at random intervals and flies each one until its time is up. A
 * spawner disabled at its start for low quality sends up none.
 */
#include "game/world/props/birds.h"

#include "engine/core/clock.h"
#include "engine/render/render_settings.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

constexpr Vec3 kFlockVelocity{0, 1.6, 10};  // m/s
constexpr double kFlockTurnRate = 7;        // degrees a second
constexpr double kFlockLifeSeconds = 25;
constexpr double kWingBeatsPerSecond = 2.2;
constexpr int kHighestQualityWithoutBirds = 2;

}  // namespace

void BirdsBehaviour::OnStart() {
    if (static_cast<int>(The<RenderSettings>().quality) <= kHighestQualityWithoutBirds) {
        SetEnabled(false);
        return;
    }
    bird_timer_ = random_.Int(2, 5);
}

void BirdsBehaviour::OnFrame() {
    if (Now() > bird_timer_) StartBirds();
}

void BirdsBehaviour::StartBirds() {
    Instantiate(flock_art_, Owner());
    bird_timer_ = Now() + random_.Int(5, 20);
}

void BirdFlock::OnStart() { Destroy(Owner(), kFlockLifeSeconds); }

void BirdFlock::OnFrame() {
    Object& flock = Owner();
    // The velocity is in the flock's own axes, so turning it bends the course: 7 degrees a second
    // for 25 seconds is 175 degrees, nearly a half turn.
    flock.Rotate(kUp * (kFlockTurnRate * DeltaTime()));
    flock.SetPosition(flock.Position() + flock.TransformDirection(kFlockVelocity) * DeltaTime());
    // Squashing a bird flattens its raised wings.
    double phase = kTau * kWingBeatsPerSecond * Now();
    // Each bird is one radian ahead of the one before, so they don't beat in unison. The height
    // scale runs from 0.05 to 1.05 and never turns negative.
    for (Object* bird : flock.Children()) bird->SetLocalScale({1, 0.55 + 0.5 * std::sin(phase++), 1});
}

}  // namespace fw
