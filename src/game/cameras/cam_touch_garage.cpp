/*
 * Turns drags, sticks and keys into a yaw and a pitch, and eases the camera round its target
 * towards them. Input counts only while the game is paused, but the easing goes on regardless, in
 * real time.
 */
#include "game/cameras/cam_touch_garage.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/cameras/camera_motion.h"
#include "game/gameplay/main_gameplay.h"

namespace fw {
namespace {

constexpr double kTurnRate = 3;
constexpr double kMoveRate = 10;
constexpr double kKeyTurnSpeed = 80;  // degrees a second

}  // namespace

void CamTouchGarage::OnStart() {
    x_ = Owner().EulerAngles().y;
    y_ = Owner().EulerAngles().x + height_adjustment;
}

void CamTouchGarage::OnLateFrame() {
    if (MainGameplay::paused) {
        const CameraGesture gesture = ReadCameraGesture(true);
        x_ += (gesture.drag.x + gesture.stick.x) * xSpeed;
        y_ -= (gesture.drag.y + gesture.stick.y) * ySpeed;
        x_ -= The<Input>().Axis("ViewX") * kKeyTurnSpeed * RealDeltaTime();
        y_ += The<Input>().Axis("ViewY") * kKeyTurnSpeed * RealDeltaTime();
    }
    if (!target) return;
    // Also limits the starting pitch, which OnStart raised by height_adjustment.
    y_ = ClampAngle(y_, yMinLimit, yMaxLimit);
    const Vec3 angles = target->EulerAngles();
    const Quat goal = Euler(angles.x + y_, angles.y + x_ - initialAngle, 0);
    const Vec3 view = Slerp(Owner().Rotation(), goal, Ease(kTurnRate, RealDeltaTime())) * kForward;
    // Built from the eased view, not from the goal, so the camera swings round the target instead
    // of cutting across the circle.
    const Vec3 place = target->Position() - view * distance;
    Owner().SetPose({Lerp(Owner().Position(), place, Ease(kMoveRate, RealDeltaTime())), LookRotation(view)});
}

}  // namespace fw
