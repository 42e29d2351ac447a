#include "game/cameras/orbit_cameras.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kSnapSeconds = 1;
constexpr double kSnapDamping = 100;  // for a jump straight to the goal
constexpr double kTurnRate = 2;
constexpr double kDistanceRate = 1;
constexpr double kPixelsPerStick = 5;
constexpr double kMetresPerPinchedPixel = 0.01;
constexpr SpeedSway kSway{0.4, 0.5, 0.52, 0.53, -0.1};
constexpr double kShakeRadius = 0.2;
// Circling the cab alone, the camera would sit on the trailer's roof and see nothing but it: behind, it circles the
// middle of the rig instead, and from ahead the cab again.
constexpr Vec3 kOverTrailer{0, 2.7, -9.5};
constexpr Vec3 kPerFurtherTrailer{0, 0.6, -7.5};
constexpr double kWallClearance = 1.2;
constexpr Vec3 kOverPosts{0, 1.5, 0};  // or every lamp post would make a low camera jump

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

void OrbitCamera::Snap() {
    orbitDamping = distDamping = kSnapDamping;
    last_update_damping = RealTime();
    init_dist_set = false;
}

void OrbitCamera::Steer(const CameraGesture& gesture) {
    const Vec2 pixels = gesture.drag + gesture.stick * kPixelsPerStick;
    x_ = gesture.double_tap ? 0 : LimitYaw(x_ + pixels.x * xSpeed);
    y_ = ClampAngle(gesture.double_tap ? height_adjustment : y_ - pixels.y * ySpeed, yMinLimit, yMaxLimit);
    distance = Clamp(distance - gesture.pinch * kMetresPerPinchedPixel, distMinLimit, distMaxLimit);
}

void OrbitCamera::OnLateFrame() {
    if (!IsPlaced()) return;
    Steer(ReadGesture());

    const double seconds = FrameSeconds();
    const Vec3 angles = target->EulerAngles();
    const Quat goal = Euler(angles.x + y_, angles.y + x_, 0);
    if (MainGameplay::global_go) {
        dist_ = Lerp(dist_, distance + Sway(kSway), Ease(distDamping, seconds));
    } else {
        // Until the game runs, it is set down where the game will start.
        dist_ = Lerp(dist_, distance, std::min(1.0, distDamping * 0.5));
    }
    const double turn_share = MainGameplay::global_go ? Ease(orbitDamping, seconds) : std::min(1.0, orbitDamping);
    const Vec3 view = Slerp(Owner().Rotation(), goal, turn_share) * kForward;
    // Turning between two pitched views would tilt the horizon on the way.
    Owner().SetPose({target->Position() + CentreOffset(turn_share) - view * dist_, LookRotation(view)});
    Adjust(seconds);
    if (!init_dist_set && RealTime() - last_update_damping > kSnapSeconds) {
        orbitDamping = kTurnRate;
        distDamping = kDistanceRate;
        init_dist_set = true;
    }
}

double CamTouchExt::FrameSeconds() const { return RealDeltaTime(); }

Vec3 CamTouchExt::CentreOffset(double share) {
    const Trailer* trailer = on_foot ? nullptr : Truck().trailer.get();
    const double from_behind = (1 + std::cos(Radians(x_))) / 2;
    const Vec3 wanted =
        trailer ? (kOverTrailer + kPerFurtherTrailer * (trailer->Train().size() - 1.0)) * from_behind : Vec3{};
    // Eased, so that coupling glides the camera up and back rather than throwing it there.
    offset_ = Lerp(offset_, wanted, share);
    // Along the trailer, which swings out of the picture in a tight turn when the cab leads.
    const Object& tail = trailer ? trailer->Owner() : Truck().Owner();
    tail_heading_ = LerpAngle(tail_heading_, tail.Heading(), share);
    return Yaw(tail_heading_) * offset_;
}

void CamTouchExt::StayOutOfWalls() {
    const Vec3 back = -Owner().Forward();
    const Vec3 centre = Owner().Position() - back * dist_;
    const std::optional<RayHit> wall =
        Raycast(centre + kOverPosts, back, dist_ + kWallClearance, LayerBit(kLayerBuildings));
    if (!wall) return;
    dist_ = std::max(wall->distance - kWallClearance, std::min(dist_, distMinLimit / 2));
    Owner().SetPosition(centre + back * dist_);
}

void CamTouchExt::Adjust(double seconds) {
    StayOutOfWalls();
    if (shake <= 0) return;
    shake -= seconds;
    const Vec3 jolt{random_.Real(-1, 1), random_.Real(-1, 1), random_.Real(-1, 1)};
    Owner().SetPosition(Owner().Position() + Normalized(jolt) * (kShakeRadius * random_.Unit()));
}

bool CamFront::IsPlaced() const { return IsFollowing() && !MainGameplay::paused; }

double CamFront::FrameSeconds() const { return DeltaTime(); }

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
