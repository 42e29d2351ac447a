#pragma once

#include <array>
#include <span>

#include "engine/scene/object.h"

namespace fw {

class Camera;
class GpuAsset;

// One look at the scene. Its matrices and planes take places relative to the eye, which floats hold exactly enough.
class View {
public:
    View() = default;
    View(const Pose& eye_pose, const Mat4& lens);
    // From the camera's own place, with its layers and distances.
    View(const Camera& camera, double aspect);

    // Takes over which layers the camera draws, and how far.
    void CullLike(const Camera& camera);
    // Makes this, a light's view, blind to whatever cannot throw a shadow into the other view.
    void CullCastersFor(const View& other);
    // For a picture that is stored top row first.
    void FlipVertically() { Flip(1); }

    const Pose& Eye() const { return eye_; }
    Vec3 Forward() const { return eye_.rotation * kForward; }
    const Mat4& ViewProjection() const { return view_projection_; }
    // Front faces then run anticlockwise.
    bool IsFlipped() const { return flipped_; }
    bool Sees(const Bounds& bounds) const;
    bool SeesAllOf(const Bounds& bounds) const;
    bool Sees(const Vec3& center, double radius) const;

    LayerMask layers = kAllLayers;
    std::array<double, kLayerCount> reach = Everywhere();  // of each layer, from `measured_from`
    Vec3 measured_from{};
    bool hazy = false;
    const GpuAsset* drawn_into = nullptr;  // it cannot show in its own picture

private:
    static constexpr int kFrustumPlanes = 6;

    static std::array<double, kLayerCount> Everywhere();
    std::span<const glm::dvec4> Planes() const { return std::span(planes_).first(plane_count_); }
    // Whether each plane has on its inner side the box's innermost corner (`side` 1) or its outermost one (-1).
    bool Holds(const Bounds& bounds, double side) const;
    void Flip(int axis);

    Pose eye_;
    Mat4 view_projection_{1};
    std::array<glm::dvec4, 2 * kFrustumPlanes> planes_{};  // facing inwards
    std::size_t plane_count_ = kFrustumPlanes;
    bool flipped_ = false;
};

Mat4 Perspective(double field_of_view, double aspect, double near_clip, double far_clip);
// The place from which a camera so turned has the box just fill its picture.
Pose FrameBounds(const Bounds& bounds, const Quat& rotation, double field_of_view, double aspect);
// The rotation of a camera that looks at a thing from `yaw` degrees clockwise of its nose and `pitch` above it.
inline Quat LookingFrom(double yaw, double pitch) { return Euler(pitch, yaw + 180, 0); }

}  // namespace fw
