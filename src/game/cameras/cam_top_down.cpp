#include "game/cameras/cam_top_down.h"

#include "engine/core/clock.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/vehicle_controller.h"

namespace fw {
namespace {

constexpr double kSlideSpeed = 20;  // m/s

}  // namespace

void CamTopDown::OnLateFrame() {
    if (!IsFollowing()) return;
    const int gear = Controls().gear_to_change;
    const Object& anchor = gear == kGearReverse ? *targetReverse : gear == kGearNeutral ? *target : *targetForward;
    // The anchors stand so high that the slightest lean of the truck would swing them about: the camera stays over
    // the upright truck, and only rolls with it.
    const Object& truck = Controls().Owner();
    const Pose upright{truck.Position(), Yaw(truck.Heading())};
    const Vec3 home = truck.InverseTransformPoint(target->Position());
    offset_ = MoveTowards(offset_, truck.InverseTransformPoint(anchor.Position()) - home, kSlideSpeed * DeltaTime());
    Owner().SetPose(upright * Pose{home + offset_, Euler(90, 0, target->EulerAngles().z)});
}

}  // namespace fw
