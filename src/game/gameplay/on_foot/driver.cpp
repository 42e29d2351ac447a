/*
 * Hides a diner's marker and offers a meal when the walker enters it, and shows the marker again
 * when he leaves or is switched off.
 */
#include "game/gameplay/on_foot/driver.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/gameplay/main_gameplay.h"
#include "game/world/point.h"

namespace fw {
namespace {

Point* EatPointOf(const Collider& zone) {
    return zone.Owner().tag == "point_eat" ? zone.Owner().Get<Point>() : nullptr;
}

}  // namespace

void Driver::OnTriggerEnter(Collider& other) {
    Point* point = EatPointOf(other);
    MainGameplay* main = point ? MainGameplay::Find() : nullptr;
    if (!main) return;
    current_point_ = point;
    point->Hide();
    main->PointEat();
}

void Driver::OnTriggerExit(Collider& other) {
    if (EatPointOf(other)) LeavePoint();
}

void Driver::LeavePoint() {
    // The handle is emptied as it is read, so a second call, by OnDisable after an exit, does
    // nothing.
    if (current_point_) std::exchange(current_point_, nullptr)->Unhide();
}

}  // namespace fw
