/*
 * Fills the roads round a target with pooled road users and clears them away. Go comes first: it
 * finds the pool and sets the target, without which the frame loop does nothing. After a countdown
 * to one first fill, if any, a ring is filled every two seconds. Meanwhile each step watches for
 * the truck leaping and clears the place where it lands.
 */
#include "game/world/traffic/traffic_area.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"
#include "game/world/traffic/road_user.h"

namespace fw {
namespace {

constexpr double kSpawnInterval = 2;  // seconds
constexpr int kFramesForCameraToArrive = 2;

}  // namespace

void TrafficArea::Go(MainGameplay& gameplay, Object& target) {
    main = gameplay;
    player = target;
    // Starting from the truck's present place keeps the first step from taking an old position for
    // a leap and clearing traffic needlessly.
    truck_seen_at_ = gameplay.truck->Owner().Position();
    pool_ = RequireObject("trafficPool").Require<Pool>();
    Prepare(Level::GetDeviceRange());
    // In a game that already runs, a first fill would appear before the player's eyes.
    frames_to_first_fill_ = gameplay.go ? 0 : kFramesForCameraToArrive;
    // The interval counts as long over, so the first ring is filled without a further wait.
    last_update_ = -INFINITY;
}

void TrafficArea::KillAllCars() {
    if (!pool_) return;
    for (const Object* pooled : pool_->Owner().Children())
        if (RoadUser* user = OfItsKind(*pooled)) user->KillMe();
}

bool TrafficArea::IsInPlainView(const Vec3& place) const {
    constexpr double kMirrorSight = 50, kSight = 180;  // metres
    constexpr double kHalfFieldOfView = 65;
    const Object& camera = main->main_camera->Owner();
    const Vec3 offset = place - camera.Position();
    const double distance = glm::length(offset);
    // A place 40 m behind the camera counts as seen because of the mirrors, while one 100 m away
    // and 80 degrees to the side does not.
    return distance < kMirrorSight || (distance < kSight && AngleBetween(camera.Forward(), offset) < kHalfFieldOfView);
}

// A rig that is put down somewhere, by a rescue or the ferry, must not land on a car.
void TrafficArea::OnStep() {
    constexpr double kLongestStep = 3;  // metres
    if (!main || !main->truck) return;
    const Vec3& truck = main->truck->Owner().Position();
    if (glm::distance(std::exchange(truck_seen_at_, truck), truck) > kLongestStep) MakeRoomAt(truck);
}

void TrafficArea::MakeRoomAt(const Vec3& place) {
    constexpr double kRoom = 40;  // metres
    for (const Object* pooled : pool_->Owner().Children())
        if (RoadUser* user = OfItsKind(*pooled); user && glm::distance(pooled->Position(), place) < kRoom)
            user->KillMe();
}

void TrafficArea::OnLateFrame() {
    if (!player || MainGameplay::paused) return;
    if (frames_to_first_fill_ > 0) {
        if (--frames_to_first_fill_ == 0) SpawnAroundPlayer();
    } else if (SecondsSince(last_update_) > kSpawnInterval) {
        last_update_ = Now();
        SpawnInRing();
    }
}

Pool& TrafficArea::ThePool() const { return *pool_; }

void TrafficArea::Preload(const std::string& name, int kinds) {
    // Take builds its names in the same way, so kinds must be numbered from 0.
    for (int kind = 0; kind < kinds; ++kind) pool_->Preload(name + std::to_string(kind), 1);
}

Object& TrafficArea::Take(const std::string& name, int kind, const Pose& pose) {
    return pool_->Spawn(name + std::to_string(kind), pose);
}

}  // namespace fw
