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
    point->Hide();
    main->PointEat();
}

void Driver::OnTriggerExit(Collider& other) {
    if (Point* point = EatPointOf(other)) point->Unhide();
}

}  // namespace fw
