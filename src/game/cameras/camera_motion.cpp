/*
 * Turns touches, stick and wheel into one frame's gesture, and does the angle, field-of-view and
 * speed arithmetic for the camera scripts. Nothing here keeps state between calls.
 */
#include "game/cameras/camera_motion.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr double kStandardFrameRate = 60;
constexpr double kWideAspect = 16.0 / 9;
constexpr double kHardBraking = 0.5;  // of the pedal's travel

}  // namespace

CameraGesture ReadCameraGesture(bool fingers_count) {
    const Input& input = The<Input>();
    const std::vector<Touch>& touches = input.Touches();
    const auto moved = [](const Touch& touch) { return touch.phase == TouchPhase::kMoved; };

    CameraGesture gesture;
    // Scaled by the frame's length, so a held stick turns the camera as far per second at 30
    // frames as at 60.
    if (Level::GetControllerConnected())
        gesture.stick = Vec2{input.Axis("CamX"), input.Axis("CamY")} * (RealDeltaTime() * kStandardFrameRate);
    if (touches.size() != 2) {
        if (fingers_count || !MainGameplay::anypanel_open) gesture.pinch = input.Pinch();
    } else if (fingers_count && std::ranges::all_of(touches, moved)) {
        gesture.pinch = input.Pinch();
    }
    if (fingers_count && touches.size() == 1) {
        if (moved(touches[0])) gesture.drag = {touches[0].delta.x, -touches[0].delta.y};
        gesture.double_tap = touches[0].tap_count == 2;
    }
    return gesture;
}

double FieldOfViewFor(double wide_field_of_view, double aspect) {
    // Widens the tangent of the half angle, not the angle: 60 degrees at 4:3 becomes about 75. The
    // max leaves screens wider than 16:9 at the given angle.
    return 2 * Degrees(std::atan(std::tan(Radians(wide_field_of_view / 2)) * std::max(1.0, kWideAspect / aspect)));
}

double ClampAngle(double angle, double min, double max) {
    // Measuring from the middle takes the shorter way round: 350 in -20..80 is 40 below the middle
    // of 30, so it becomes -10.
    const double middle = (min + max) / 2;
    return Clamp(middle + DeltaAngle(middle, angle), min, max);
}

double SpeedSway::At(double kmh, double brake) const {
    if (brake > kHardBraking && kmh > 1) return braking;
    return kmh >= 40 ? from_40_kmh : kmh >= 25 ? from_25_kmh : kmh >= 10 ? from_10_kmh : kmh >= 3 ? from_3_kmh : 0;
}

}  // namespace fw
