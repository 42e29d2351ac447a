/*
 * Shows the two siren lights in turn within a one-second cycle, `siren_1` in the first half and
 * `siren_0` in the second, from one shared timer.
 */
#include "game/world/police.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kSirenCycleSeconds = 1;

}  // namespace

void Police::HideThings() { hide_things->SetActive(false); }

void Police::OnLateFrame() {
    if (SecondsSince(last_update_) > kSirenCycleSeconds) last_update_ = Now();
    const bool second_half = SecondsSince(last_update_) > kSirenCycleSeconds / 2;
    siren_0->SetActive(second_half);
    siren_1->SetActive(!second_half);
}

}  // namespace fw
