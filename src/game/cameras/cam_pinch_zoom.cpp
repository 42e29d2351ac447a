/*
 * Moves and zooms an orthographic map camera while the game is paused, first by fingers and then
 * by keys or sticks. Both ways work on the camera's own position and view size, and both go
 * through the same limits. Real time drives them, not game time.
 */
#include "game/cameras/cam_pinch_zoom.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_motion.h"
#include "game/gameplay/main_gameplay.h"

namespace fw {
namespace {

constexpr Vec2 kSouthWest{-13000, -11500};
constexpr Vec2 kNorthEast{12000, 10000};
constexpr double kSmallestView = 500;
constexpr double kLargestView = 11000;
constexpr double kSpeedPerPixel = 30;   // m/s
constexpr double kKeyScrollRate = 1.5;  // half screens a second
constexpr double kKeyZoomRate = 1.6;

double ScrollFactor(double view_size) {
    if (view_size > 6000) return 0.85;
    if (view_size < 2800) return 0.7;
    return (11020 - view_size) / 10000;
}

}  // namespace

void CamPinchZoom::OnCreate() { cam_ = Owner().Require<Camera>(); }

void CamPinchZoom::OnLateFrame() {
    if (!MainGameplay::paused) return;
    const CameraGesture gesture = ReadCameraGesture(true);
    double& view_size = cam_->orthographic_size;
    // The drag adds up while exactly one finger is down, and any other number clears it. A finger
    // held 10 pixels off at a view of 1000 scrolls at 10 * 30 * 0.7 = 210 m/s.
    pull_ = The<Input>().Touches().size() == 1 ? pull_ - gesture.drag : Vec2{};
    MoveTo(OnMap(Owner().Position()) + pull_ * (kSpeedPerPixel * ScrollFactor(view_size) * RealDeltaTime()));
    view_size = Clamp(view_size - gesture.pinch * orthoZoomSpeed, kSmallestView, kLargestView);
    FollowKeys();
}

void CamPinchZoom::FollowKeys() const {
    const Input& input = The<Input>();
    double& view_size = cam_->orthographic_size;
    const Vec2 direction{input.Axis("ViewX"), input.Axis("ViewY")};
    // In proportion to the view, so the map crosses the screen equally fast at any zoom.
    MoveTo(OnMap(Owner().Position()) + direction * (view_size * kKeyScrollRate * RealDeltaTime()));
    // The exponential makes the zoom independent of the frame rate: a full axis for one second
    // shrinks the view about fivefold.
    const double growth = std::exp(-input.Axis("ViewZoom") * kKeyZoomRate * RealDeltaTime());
    view_size = Clamp(view_size * growth, kSmallestView, kLargestView);
}

void CamPinchZoom::MoveTo(const Vec2& on_map) const {
    Owner().SetPosition(AtHeight(glm::clamp(on_map, kSouthWest, kNorthEast), kHeight));
}

}  // namespace fw
