#include "game/cameras/cam_top_down.h"

#include "engine/core/clock.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/vehicle_controller.h"

namespace fw {
namespace {

constexpr double kSlideSpeed = 20;  // m/s

}  // namespace

void CamTopDown::RescueRefresh() {
    offset_ = {};
    if (target) Owner().SetPosition(target->Position());
}

void CamTopDown::OnLateFrame() {
    if (!IsFollowing()) return;
    const int gear = Controls().gear_to_change;
    const Object& anchor = gear == kGearReverse ? *targetReverse : gear == kGearNeutral ? *target : *targetForward;
    // It slides over the truck rather than over the road, or a truck above 72 km/h would leave it behind.
    const Object& truck = Controls().Owner();
    const Vec3 home = truck.InverseTransformPoint(target->Position());
    offset_ = MoveTowards(offset_, truck.InverseTransformPoint(anchor.Position()) - home, kSlideSpeed * DeltaTime());
    const Vec3 angles = target->EulerAngles();
    Owner().SetPose({truck.TransformPoint(home + offset_), Euler(90, angles.y, angles.z)});
}

}  // namespace fw
