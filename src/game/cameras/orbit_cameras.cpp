#include "game/cameras/orbit_cameras.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kSnapSeconds = 1;
constexpr double kTurnRate = 2;
constexpr double kDistanceRate = 1;
constexpr double kPixelsPerStick = 5;
constexpr double kMetresPerPinchedPixel = 0.01;
constexpr SpeedSway kSway{0.4, 0.5, 0.52, 0.53, -0.1};
constexpr double kShakeRadius = 0.2;

// From straight behind, a trailer would hide both the cab and the road.
constexpr Vec3 kOverTrailer{-3.4, 2.7, -9.5};
constexpr Vec3 kPerFurtherTrailer{0, 0.6, -7.5};
// A trailer just left in a bay hides the truck from behind just as well, until the truck has pulled away from it.
constexpr double kLeftTrailerNear = 20;  // metres
constexpr double kReversingPitch = 17;   // steep enough to see where the tail is going
constexpr Vec3 kReversingShift{0, -1, -1};
constexpr double kUnderRoofHeight = 5;   // over the road
constexpr double kUnderRoofAside = 1.8;  // at most, to pass between the pillars
constexpr double kUnderRoofPitch = -9;
constexpr Vec3 kRoofFeeler{1, 10, 52};  // a box along the rig, from the camera to well ahead of the truck
constexpr double kRoofFeelerBack = 2;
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
    const double turn_share = snaps ? 1 : Ease(kTurnRate, seconds);
    const Framing framing = Frame(turn_share);
    const Vec3 angles = target->EulerAngles();
    const Quat goal = Euler(angles.x + ClampAngle(y_ + framing.pitch, yMinLimit, yMaxLimit), angles.y + x_, 0);
    const Vec3 view = Slerp(Owner().Rotation(), goal, turn_share) * kForward;
    dist_ = Lerp(dist_, distance + Sway(kSway), snaps ? 1 : Ease(kDistanceRate, seconds));
    // Turning between two pitched views would tilt the horizon on the way.
    Owner().SetPose({target->Position() + framing.offset - view * dist_, LookRotation(view)});
    Adjust(seconds);
}

bool CamTouchExt::IsNearLowRoof() const {
    const Pose feeler{target->Position(), Yaw(target->Heading())};
    return !OverlapBox(feeler * Pose{-kForward * kRoofFeelerBack}, kRoofFeeler, LayerBit(kLayerLowRoofs)).empty();
}

const Trailer* CamTouchExt::FramedTrailer() const {
    if (Truck().trailer) return Truck().trailer;
    const Trailer* left = Truck().left_trailer;
    const bool near = left && glm::distance(left->Owner().Position(), Truck().Owner().Position()) < kLeftTrailerNear;
    return near ? left : nullptr;
}

OrbitCamera::Framing CamTouchExt::WantedFraming() const {
    Framing framing;
    if (on_foot) return framing;
    // From the side the middle of the rig is the thing to look at, and from ahead the cab.
    const double from_behind = (1 + std::cos(Radians(x_))) / 2;
    if (const Trailer* trailer = FramedTrailer())
        framing.offset = (kOverTrailer + kPerFurtherTrailer * (trailer->Train().size() - 1.0)) * from_behind;
    if (IsNearLowRoof()) {
        framing.pitch = kUnderRoofPitch;
        const double rise = distance * std::sin(Radians(height_adjustment + framing.pitch));
        framing.offset.x = std::max(framing.offset.x, -kUnderRoofAside);
        framing.offset.y = kUnderRoofHeight - rise - target->LocalPosition().y;
    } else if (Controls().gear_to_change == kGearReverse) {
        framing.pitch = kReversingPitch;
        framing.offset += kReversingShift;
    }
    return framing;
}

OrbitCamera::Framing CamTouchExt::Frame(double share) {
    const Framing wanted = WantedFraming();
    framing_ = {Lerp(framing_.offset, wanted.offset, share), Lerp(framing_.pitch, wanted.pitch, share)};
    const Trailer* trailer = FramedTrailer();
    const Object& tail = trailer ? trailer->Owner() : Truck().Owner();
    tail_heading_ = LerpAngle(tail_heading_, tail.Heading(), share);
    return {Yaw(tail_heading_) * framing_.offset, framing_.pitch};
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
