#include "game/cameras/orbit_cameras.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"

namespace fw {
namespace {

constexpr double kSnapSeconds = 1;
constexpr double kTurnRate = 2;
constexpr double kDistanceRate = 1;
constexpr double kPixelsPerStick = 5;
constexpr double kMetresPerPinchedPixel = 0.01;
constexpr SpeedSway kSway{0.4, 0.5, 0.52, 0.53, -0.1};
constexpr double kShakeRadius = 0.2;

constexpr double kFrontYawLimit = 40;
constexpr double kGiveWayRate = 3;
constexpr double kClimbsWithin = 3;  // metres
constexpr double kClimbedDistance = 4;
constexpr double kClimbedPitch = 55;

}  // namespace

void OrbitCamera::Init() {
    x_ = 0;
    y_ = height_adjustment;
    Snap();
}

void OrbitCamera::Snap() { glides_from_ = RealTime() + kSnapSeconds; }

void OrbitCamera::Steer(const CameraGesture& gesture) {
    const Vec2 pixels = gesture.drag + gesture.stick * kPixelsPerStick;
    x_ = gesture.double_tap ? 0 : LimitYaw(x_ + pixels.x * xSpeed);
    y_ = ClampAngle(gesture.double_tap ? height_adjustment : y_ - pixels.y * ySpeed, yMinLimit, yMaxLimit);
    distance = Clamp(distance - gesture.pinch * kMetresPerPinchedPixel, distMinLimit, distMaxLimit);
}

void OrbitCamera::OnLateFrame() {
    if (!IsFollowing()) return;
    Steer(ReadGesture());

    const double seconds = RealDeltaTime();
    const bool snaps = RealTime() < glides_from_;
    const Vec3 angles = target->EulerAngles();
    const Quat goal = Euler(angles.x + y_, angles.y + x_, 0);
    const Vec3 view = Slerp(Owner().Rotation(), goal, snaps ? 1 : Ease(kTurnRate, seconds)) * kForward;
    const double share = snaps ? 1 : Ease(kDistanceRate, seconds);
    dist_ = Lerp(dist_, distance + Sway(kSway), share);
    offset_ = Lerp(offset_, centre_offset, share);
    // Turning between two pitched views would tilt the horizon on the way.
    Owner().SetPose({target->WorldPose() * offset_ - view * dist_, LookRotation(view)});
    Adjust(seconds);
}

void CamTouchExt::Adjust(double seconds) {
    if (shake <= 0) return;
    shake -= seconds;
    const Vec3 jolt{random_.Real(-1, 1), random_.Real(-1, 1), random_.Real(-1, 1)};
    Owner().SetPosition(Owner().Position() + Normalized(jolt) * (kShakeRadius * random_.Unit()));
}

double CamFront::LimitYaw(double yaw) const { return ClampAngle(yaw, -kFrontYawLimit, kFrontYawLimit); }

void CamFront::Adjust(double seconds) {
    const std::optional<RayHit> hit = Raycast(target->Position(), -Owner().Forward(), dist_, raycast_layermask);
    if (!hit) {
        if (std::exchange(has_climbed_, false)) y_ = height_adjustment;
        return;
    }
    const bool climbs = hit->distance <= kClimbsWithin;
    dist_ = Lerp(dist_, climbs ? kClimbedDistance : hit->distance, Ease(kGiveWayRate, seconds));
    if (!climbs) return;
    y_ = kClimbedPitch;
    has_climbed_ = true;
}

}  // namespace fw
