#include "game/world/traffic/zone_watch.h"

#include "engine/scene/object.h"

namespace fw {
namespace {

bool Intersect(const Bounds& a, const Bounds& b) {
    // A body is drawn up to a step behind the place at which it entered.
    constexpr double kSlack = 1;
    return glm::all(glm::lessThanEqual(a.min - kSlack, b.max)) && glm::all(glm::lessThanEqual(b.min - kSlack, a.max));
}

}  // namespace

void ZoneWatch::OnCreate() { zone_ = Owner().Require<Collider>(); }

void ZoneWatch::OnTriggerEnter(Collider& other) {
    if (!counts_(other.Owner().tag)) return;
    visitors_.push_back({other, other.Owner().Position()});
    SetEnabled(true);
}

void ZoneWatch::OnTriggerExit(Collider& other) {
    std::erase_if(visitors_, [&](const Visitor& visitor) { return visitor.collider == &other; });
}

// Whoever goes back to the pool, or is destroyed, reports no leaving.
void ZoneWatch::OnLateFrame() {
    std::erase_if(visitors_, [&](const Visitor& visitor) {
        const Collider* collider = visitor.collider;
        return !collider || !collider->IsLive() || !Intersect(collider->WorldBounds(), zone_->WorldBounds());
    });
    if (on_visitors) on_visitors(visitors_);
    SetEnabled(IsOccupied());
}

}  // namespace fw
