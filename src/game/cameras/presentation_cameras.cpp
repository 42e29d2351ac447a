/*
 * Moves the camera object a component sits on a little every frame, either by easing its local
 * angles towards a goal set by the device's tilt, or by adding a velocity times the frame time to
 * its position.
 */
#include "game/cameras/presentation_cameras.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/cameras/camera_motion.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr double kRestingPitch = 12;
constexpr double kRestingYaw = 60;
constexpr double kPitchPerG = 4;
constexpr double kYawPerG = -5;
constexpr double kSwayRate = 2.5;
constexpr double kCirclingSpeed = 1.2;  // m/s

void Travel(Object& camera, const Vec3& velocity) { camera.SetPosition(camera.Position() + velocity * DeltaTime()); }

}  // namespace

Quat AccelerometerCam::RestingRotation() { return Euler(kRestingPitch, kRestingYaw, 0); }

void AccelerometerCam::OnStart() { SetEnabled(Level::GetDeviceRange() >= 2); }

void AccelerometerCam::OnLateFrame() {
    const Vec2 tilt = The<Input>().Tilt();
    const Vec3 angles = Owner().LocalEulerAngles();
    const double share = Ease(kSwayRate, DeltaTime());
    // A tilt.y of 0.5 gives a pitch goal of 12 + 0.5 * 4 = 14 degrees, and a tilt.x of 0.5 a yaw
    // goal of 60 - 2.5 = 57.5.
    Owner().SetLocalEulerAngles({LerpAngle(angles.x, kRestingPitch + tilt.y * kPitchPerG, share),
                                 LerpAngle(angles.y, kRestingYaw + tilt.x * kYawPerG, share), 0});
}

void RecordingCamera::OnFrame() { Travel(Owner(), (left_or_right ? Owner().Right() : Owner().Forward()) * dir); }

void VideoTemp::OnFrame() {
    // The camera faces the target first, so that its right axis is a tangent and the sideways
    // steps bend round the target.
    Owner().LookAt(target->Position());
    Travel(Owner(), Owner().Right() * (reverse ? -kCirclingSpeed : kCirclingSpeed));
}

}  // namespace fw
