#pragma once

#include <vector>

#include "engine/core/math.h"

namespace fw {

// A line through points, measured in metres from its start. Distances beyond its ends are clamped.
class Path {
public:
    Path() = default;
    explicit Path(const std::vector<Vec3>& points);

    // A point that repeats the last one is dropped.
    void Add(const Vec3& point);
    void Append(const Path& other);

    const std::vector<Vec3>& Points() const { return points_; }
    const Vec3& Start() const { return points_.front(); }
    const Vec3& End() const { return points_.back(); }
    const Bounds& Extent() const { return extent_; }
    double Length() const { return distances_.empty() ? 0 : distances_.back(); }
    double DistanceOf(std::size_t point) const { return distances_[point]; }

    Vec3 At(double along) const;
    // Turns smoothly through the corners.
    Vec3 DirectionAt(double along) const;
    // Upright, facing along the path.
    Pose PoseAt(double along) const { return {At(along), Yaw(HeadingOf(DirectionAt(along)))}; }
    // How far along lies the point that is nearest on the map.
    double Nearest(const Vec3& position) const;
    Path Slice(double from, double to) const;
    Path Reversed() const;

private:
    std::size_t SegmentAt(double along) const;
    Vec3 DirectionOfPoint(std::size_t point) const;

    std::vector<Vec3> points_;
    std::vector<double> distances_;
    Bounds extent_;
};

// Where on the segment from a (0) to b (1) the point nearest to `point` lies.
inline double NearestOnSegment(const Vec2& a, const Vec2& b, const Vec2& point) {
    const double length_squared = glm::dot(b - a, b - a);
    return length_squared > 0 ? Clamp01(glm::dot(point - a, b - a) / length_squared) : 0;
}

inline double DistanceToSegment(const Vec2& a, const Vec2& b, const Vec2& point) {
    return glm::distance(point, Lerp(a, b, NearestOnSegment(a, b, point)));
}

}  // namespace fw
