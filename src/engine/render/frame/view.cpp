/*
 * Sets up a look at the scene and decides what falls inside it. The matrix and the planes leave
 * out the eye's position, so each test subtracts it from the place first. The planes are read off
 * the matrix once, in the constructor; CullCastersFor can add more from another view, and the
 * tests demand that all of them hold.
 */
#include "engine/render/frame/view.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

namespace fw {
namespace {

// A following camera takes its pose and field of view from the one it follows, but keeps its own
// clip distances, layers and projection. Only one step is taken, not a chain.
const Camera& Leader(const Camera& camera) { return camera.follows ? *camera.follows : camera; }

Mat4 LensOf(const Camera& camera, double aspect) {
    if (!camera.orthographic)
        return Perspective(Leader(camera).field_of_view, aspect, camera.near_clip, camera.far_clip);
    const Vec2 half = Vec2{aspect, 1} * camera.orthographic_size;
    return glm::ortho(-half.x, half.x, -half.y, half.y, camera.near_clip, camera.far_clip);
}

}  // namespace

View::View(const Pose& eye_pose, const Mat4& lens)
    : measured_from(eye_pose.position),
      eye_(eye_pose),
      view_projection_(lens * glm::mat4_cast(glm::conjugate(eye_pose.rotation))) {
    for (int i = 0; i < kFrustumPlanes; ++i) {
        // A point is in the picture when -w <= x <= w, so for x the two planes are row 3 plus row
        // 0 and row 3 minus row 0; y and z go alike. Dividing by the normal's length makes plane
        // results true distances, which the sphere test relies on.
        const glm::dvec4 plane = glm::row(view_projection_, 3) + glm::row(view_projection_, i / 2) * (i % 2 ? -1 : 1);
        planes_[i] = plane / glm::length(Vec3(plane));
    }
}

View::View(const Camera& camera, double aspect) : View(Leader(camera).Owner().WorldPose(), LensOf(camera, aspect)) {
    CullLike(camera);
    if (camera.mirrored) Flip(0);
}

void View::CullLike(const Camera& camera) {
    layers = camera.culling_mask;
    hazy = !camera.orthographic;
    if (camera.orthographic) return;
    // A distance of zero or past the far clip sets no limit, so that layer's reach stays as it
    // was.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (const double distance = camera.layer_cull_distances[layer]; distance > 0 && distance <= camera.far_clip)
            reach[layer] = distance;
}

// Needs the other view's layers and reach to be set already. Distances are then measured from the
// other view's place, not the light's. The array has room for one more set of six planes, so call
// this at most once for a view.
void View::CullCastersFor(const View& other) {
    layers = other.layers;
    reach = other.reach;
    measured_from = other.measured_from;
    // A thing outside one of its sides stays outside, shadow and all, unless the light runs in through that side.
    for (const glm::dvec4& plane : std::span(other.planes_).first(kFrustumPlanes)) {
        const Vec3 inwards = plane;
        if (glm::dot(inwards, Forward()) > 0) continue;
        // Moves the plane to this eye: a place relative to it differs from one relative to the
        // other eye by the gap between the two, whose share along the normal goes into w.
        planes_[plane_count_++] = {inwards, plane.w + glm::dot(inwards, eye_.position - other.eye_.position)};
    }
}

bool View::Sees(const Bounds& bounds) const { return Holds(bounds, 1); }

bool View::SeesAllOf(const Bounds& bounds) const { return Holds(bounds, -1); }

// With `side` 1 a box passes if it reaches inside each plane; with -1 the sign of `half` turns and
// it must lie wholly inside. A box with extent 2 along the normal and its middle 1 m outside
// passes the first test, not the second. A box near a corner of the frustum may pass the first
// while out of sight.
bool View::Holds(const Bounds& bounds, double side) const {
    const Vec3 center = bounds.Center() - eye_.position;
    const Vec3 half = bounds.Size() * (side / 2);
    return std::ranges::all_of(Planes(), [&](const glm::dvec4& plane) {
        return glm::dot(Vec3(plane), center) + plane.w >= -glm::dot(glm::abs(Vec3(plane)), half);
    });
}

bool View::Sees(const Vec3& center, double radius) const {
    const glm::dvec4 relative{center - eye_.position, 1};
    return std::ranges::all_of(Planes(), [&](const glm::dvec4& plane) { return glm::dot(plane, relative) >= -radius; });
}

std::array<double, kLayerCount> View::Everywhere() {
    std::array<double, kLayerCount> distances{};
    distances.fill(INFINITY);
    return distances;
}

// The planes need no change: swapping two opposite sides leaves the same space between them. A
// second flip restores the winding, hence the toggle.
void View::Flip(int axis) {
    view_projection_ = glm::row(view_projection_, axis, -glm::row(view_projection_, axis));
    flipped_ = !flipped_;
}

Mat4 Perspective(double field_of_view, double aspect, double near_clip, double far_clip) {
    return glm::perspective(Radians(field_of_view), aspect, near_clip, far_clip);
}

Pose FrameBounds(const Bounds& bounds, const Quat& rotation, double field_of_view, double aspect) {
    const Vec2 slope = Vec2{aspect, 1} * std::tan(Radians(field_of_view / 2));
    // Each side of the picture is pushed in until it touches a corner of the box.
    Vec2 upper{-INFINITY};
    Vec2 lower{INFINITY};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose min or max on each axis: 5 is binary 101 and gives {1, 0,
        // 1}.
        const Vec3 pick{corner & 1, corner >> 1 & 1, corner >> 2};
        const Vec3 seen = glm::conjugate(rotation) * (bounds.min + bounds.Size() * pick);
        upper = glm::max(upper, Vec2(seen) - slope * seen.z);
        lower = glm::min(lower, Vec2(seen) + slope * seen.z);
    }
    // Depth comes out negative, behind the box, and the lesser one is far enough back for both
    // width and height. For a cube from -1 to 1, 90 degrees and aspect 1, upper is 2 and lower -2,
    // so depth is -2: the near face, 1 m away, just fills the picture.
    const Vec2 depth = (lower - upper) / (slope * 2);
    return {rotation * Vec3{(upper + lower) / 2, std::min(depth.x, depth.y)}, rotation};
}

}  // namespace fw
