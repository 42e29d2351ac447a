/*
 * Keeps the player's look, the turn from steering and the sway from speed as separate values and
 * joins them into one pose each frame. The gesture is read first, so that it counts in the same
 * frame. Only the zoom is stored in the level's settings.
 */
#include "game/cameras/cam_touch_int.h"

#include "engine/core/clock.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/vehicle_controller.h"

namespace fw {
namespace {

// Yaw and pitch, in degrees.
constexpr Vec2 kLookMin{-35, -25};
constexpr Vec2 kLookMax{35, 17};
constexpr double kDegreesPerPixel = 0.05;
constexpr double kDegreesPerStick = 2;
constexpr double kTurnAtFullSteering = 5;

constexpr double kZoomMin = -0.05;  // metres
constexpr double kZoomMax = 0.15;
constexpr double kZoomPerPixel = 0.0005;
constexpr SpeedSway kSway{0.03, 0.04, 0.05, 0.06, -0.02};

constexpr double kTurnRate = 10;
constexpr double kSteerTurnRate = 0.75;
constexpr double kSwayRate = 2;

}  // namespace

void CamTouchInt::OnStart() { zoom_ = Clamp(Level::GetInteriorZoom(), kZoomMin, kZoomMax); }

void CamTouchInt::Steer(const CameraGesture& gesture) {
    const Vec2 turn = gesture.drag * kDegreesPerPixel + gesture.stick * kDegreesPerStick;
    // A double tap looks straight ahead again. Otherwise the sum is held: a yaw of -30 turned by
    // -10 stops at -35.
    look_ = gesture.double_tap ? Vec2{} : glm::clamp(look_ + Vec2{turn.x, -turn.y}, kLookMin, kLookMax);
    // Leaving here without a pinch keeps the stored zoom from being written every frame.
    if (gesture.pinch == 0) return;
    zoom_ = Clamp(zoom_ + gesture.pinch * kZoomPerPixel, kZoomMin, kZoomMax);
    Level::SetInteriorZoom(zoom_);
}

void CamTouchInt::OnLateFrame() {
    if (!IsFollowing()) return;
    Steer(ReadGesture());

    const double seconds = RealDeltaTime();
    steer_turn_ = Lerp(steer_turn_, Controls().steer * kTurnAtFullSteering, kSteerTurnRate * seconds);
    sway_ = Lerp(sway_, Sway(kSway), kSwayRate * seconds);

    const double share = kTurnRate * seconds;
    const Vec3 now = Owner().EulerAngles();
    const Vec3 seat = target->EulerAngles();
    // The shift runs along the parent's forward axis, not the line of sight, so turning the head
    // does not move the eyes.
    Owner().SetPose({target->Parent()->TransformPoint(target->LocalPosition() + kForward * (zoom_ - sway_)),
                     Euler(LerpAngle(now.x, seat.x + look_.y, share),
                           LerpAngle(now.y, seat.y + look_.x + steer_turn_, share), seat.z)});
}

}  // namespace fw
