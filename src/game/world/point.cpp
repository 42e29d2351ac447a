/*
 * Hides a marker at once but brings it back late: Unhide only notes the time, and OnLateFrame acts
 * on it. Another Hide cancels a pending return.
 */
#include "game/world/point.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kReturnSeconds = 3;

}  // namespace

void Point::Hide() {
    to_hide->SetActive(false);
    left_at_.reset();
}

void Point::Unhide() {
    if (!police) left_at_ = Now();
}

void Point::OnLateFrame() {
    if (!left_at_ || SecondsSince(*left_at_) <= kReturnSeconds) return;
    to_hide->SetActive(true);
    left_at_.reset();
}

}  // namespace fw
