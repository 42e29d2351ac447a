/*
 * Switches lights by the game's night, either at intervals or in every frame. Both components look
 * up the game once, when they start, and do nothing to the lights without it.
 */
#include "game/world/props/night_lights.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "game/gameplay/main_gameplay.h"

namespace fw {
namespace {

constexpr double kSecondsBetweenChecks = 10;

}  // namespace

void StreetLight::OnStart() {
    main_ = MainGameplay::Find();
    CheckNight();
}

void StreetLight::OnStep() {
    if (SecondsSince(last_update_) > kSecondsBetweenChecks) CheckNight();
}

void StreetLight::CheckNight() {
    // Until the game runs, the hour is not yet the saved one.
    last_update_ = main_ && !main_->go ? -INFINITY : Now();
    if (!main_) return;
    for (Object* halo : halos) halo->SetActive(main_->IsNight());
}

void DisableDay::OnStart() {
    lights_ = Owner().Require("Lights");
    main_ = MainGameplay::Find();
}

void DisableDay::OnFrame() {
    if (main_) lights_->SetActive(main_->IsNight());
}

}  // namespace fw
