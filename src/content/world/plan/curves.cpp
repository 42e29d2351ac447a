/*
 * Builds smooth paths for the plan and answers questions of distance, enclosure and overlap on the
 * map. Bend joins two poses with a cubic and BendThrough chains such bends, while RoundOff makes
 * an evenly spaced line from bare corners. Footprint's tests move points into the rectangle's own
 * frame, where its sides are parallel to the axes. A half size's y is measured along that frame's
 * z.
 */
#include "content/world/plan/curves.h"

namespace fw {
namespace {

// Halfway along, the point is a quarter `from`, half `corner` and a quarter `to`, so the curve
// bends towards the corner without touching it.
Vec2 Parabola(const Vec2& from, const Vec2& corner, const Vec2& to, double t) {
    return Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t);
}

// Whether a side of `a` has all of `b` beyond it.
bool SideSeparates(const Footprint& a, const Footprint& b) {
    const Pose to_local = a.centre.Inverse();
    Bounds local;
    for (const Vec2& corner : b.Corners()) local.Include(to_local * AtHeight(corner, 0));
    // The comparisons are strict, so rectangles that just touch are not separated and count as
    // overlapping.
    return local.min.x > a.half_size.x || local.max.x < -a.half_size.x || local.min.z > a.half_size.y ||
           local.max.z < -a.half_size.y;
}

}  // namespace

// A quarter circle of radius 10 has a chord of 14.14, which gives handles of 14.14 / (3 * 0.854) =
// 5.52. With no turn the handle is a third of the distance. `segments` must be above zero, as it
// divides.
Path Bend(const Pose& from, const Pose& to, int segments) {
    const Vec3 leaving = from.rotation * kForward;
    const Vec3 arriving = to.rotation * kForward;
    // With handles of this length a cubic lies on the circle.
    const double handle =
        glm::distance(from.position, to.position) / (3 * Square(std::cos(Radians(TurnBetween(leaving, arriving)) / 4)));
    const Vec3 first = from.position + leaving * handle;
    const Vec3 second = to.position - arriving * handle;
    Path bend;
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        const double u = 1 - t;
        bend.Add(u * u * u * from.position + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to.position);
    }
    return bend;
}

Path BendThrough(const std::vector<Pose>& poses) {
    Path line;
    for (std::size_t i = 0; i + 1 < poses.size(); ++i) line.Append(Bend(poses[i], poses[i + 1]));
    return line;
}

Path RoundOff(const std::vector<Vec2>& corners, double step) {
    constexpr int kSegmentsPerCorner = 96;
    Path fine;
    fine.Add(AtHeight(corners.front(), 0));
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Each parabola runs from the middle of one side to the middle of the next, so neighbours
        // meet at the same point and in the same direction.
        const Vec2 from = (corners[i - 1] + corners[i]) / 2;
        const Vec2 to = (corners[i] + corners[i + 1]) / 2;
        for (int k = 0; k <= kSegmentsPerCorner; ++k)
            fine.Add(AtHeight(Parabola(from, corners[i], to, static_cast<double>(k) / kSegmentsPerCorner), 0));
    }
    fine.Add(AtHeight(corners.back(), 0));

    // Rounding up keeps the spacing at or below `step`: 95 metres at a step of 10 become 10 steps
    // of 9.5.
    const int steps = static_cast<int>(std::ceil(fine.Length() / step));
    Path even;
    for (int i = 0; i <= steps; ++i) even.Add(fine.At(fine.Length() * i / steps));
    return even;
}

double DistanceTo(const Path& path, const Vec2& point) {
    return glm::distance(point, OnMap(path.At(path.Nearest(AtHeight(point, 0)))));
}

// Counts the edges crossed on the way east from the point; an odd number means inside. Starting
// from the last point closes the outline, so it need not repeat its first.
bool Encloses(const Path& outline, const Vec2& point) {
    bool inside = false;
    Vec2 a = OnMap(outline.End());
    for (const Vec3& corner : outline.Points()) {
        const Vec2 b = OnMap(corner);
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y)))
            inside = !inside;
        a = b;
    }
    return inside;
}

std::array<Vec2, 4> Footprint::Corners() const {
    const auto corner = [&](double x, double z) { return OnMap(centre * Vec3{x * half_size.x, 0, z * half_size.y}); };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

double Footprint::DistanceTo(const Vec2& point) const {
    const Vec2 local = OnMap(glm::conjugate(centre.rotation) * (AtHeight(point, 0) - centre.position));
    // An axis on which the point lies within the half size adds nothing. With a half size of (10,
    // 5), a local point (13, 9) is (3, 4) beyond, a distance of 5.
    return glm::length(glm::max(glm::abs(local) - half_size, Vec2{0, 0}));
}

// Comparing the circles round both rectangles rules out distant pairs cheaply. After that, two
// rectangles are apart exactly when a side of one of them separates them, so both must be asked.
bool Footprint::Overlaps(const Footprint& other) const {
    const double reach = glm::length(half_size) + glm::length(other.half_size);
    if (glm::distance(OnMap(centre.position), OnMap(other.centre.position)) > reach) return false;
    return !SideSeparates(*this, other) && !SideSeparates(other, *this);
}

}  // namespace fw
