/*
 * Runs one train over a crossing. Initiate closes the road and sets the train moving, and repeated
 * calls do nothing. The train's entry into the trigger opens the road, and its exit destroys the
 * crossing's object.
 */
#include "game/world/traffic/cale_ferata.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "game/gameplay/main_gameplay.h"
#include "game/world/traffic/barrier.h"

namespace fw {
namespace {

constexpr double kTrainSpeed = 20;  // m/s
constexpr double kUnguardedTrainSpeed = 25;
constexpr double kBlinkPeriod = 1;  // seconds

}  // namespace

void CaleFerata::OnStart() {
    // Initiate may have run before this, and the road it closed must stay closed.
    if (!already_done_) SetRoadClosed(false);
}

void CaleFerata::Initiate() {
    if (std::exchange(already_done_, true)) return;
    SetRoadClosed(true);
    started_at_ = Now();
    train_go_ = true;
    train_sound->Play();
}

void CaleFerata::OpenBarrier() { SetRoadClosed(false); }

void CaleFerata::SetRoadClosed(bool closed) {
    if (simple) return;
    traffic_go = !closed;
    for (Barrier* boom : bariera) closed ? boom->Close() : boom->Open();
    for (Object* line : dont_cross) line->tag = closed ? tag::kCrossingStop : tag::kNone;
    // Both changes start with dark lamps; after closing, Blink lights them again, and after
    // opening they must not stay frozen in their last state.
    for (Object* halo : halos) halo->SetActive(false);
    closed ? bell->Play() : bell->Stop();
}

void CaleFerata::OnLateFrame() {
    if (!train_go_ || MainGameplay::paused) return;
    const double speed = simple ? kUnguardedTrainSpeed : kTrainSpeed;
    train->SetPosition(MoveTowards(train->Position(), target_train_pos, speed * DeltaTime()));
    if (simple || !traffic_go) Blink();
}

void CaleFerata::Blink() {
    // Lamps 1 and 3 are lit for the first half second, 0 and 2 for the next.
    const bool odd_ones_lit = Repeat(SecondsSince(started_at_), kBlinkPeriod) < kBlinkPeriod / 2;
    for (std::size_t i = 0; i < halos.size(); ++i)
        if (halos[i]) halos[i]->SetActive((i % 2 == 1) == odd_ones_lit);
}

void CaleFerata::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == tag::kTrain) OpenBarrier();
}

void CaleFerata::OnTriggerExit(Collider& other) {
    if (other.Owner().tag != tag::kTrain) return;
    train_go_ = false;
    train_sound->Stop();
    Destroy(Owner());
}

}  // namespace fw
