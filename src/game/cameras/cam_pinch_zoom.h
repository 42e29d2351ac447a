#pragma once

#include "engine/scene/object.h"

namespace fw {

class Camera;

// Scrolls and zooms the big map of the pause menu. It sits on the map camera, which opens where it was left.
class CamPinchZoom final : public Component {
public:
    static constexpr double kHeight = 1050;

    double orthoZoomSpeed = 0.5;  // metres of the view's size for each pixel of a pinch

private:
    void OnCreate() override;
    void OnEnable() override { pull_ = {}; }
    void OnLateFrame() override;

    void FollowKeys() const;
    void MoveTo(const Vec2& on_map) const;

    Handle<Camera> cam_;
    Vec2 pull_{};  // a finger that is held away from where it landed keeps the map scrolling
};

}  // namespace fw
