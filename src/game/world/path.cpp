/*
 * Keeps a line as points with a running distance beside each one. Both lists and the extent grow
 * only in Add, so they stay in step, and Slice and Reversed build their results through it too.
 * Lookups by distance go through SegmentAt and then blend between that segment's two ends.
 */
#include "game/world/path.h"

namespace fw {
namespace {

constexpr double kSamePoint = 0.01;  // metres

}  // namespace

Path::Path(const std::vector<Vec3>& points) {
    for (const Vec3& point : points) Add(point);
}

void Path::Add(const Vec3& point) {
    const double step = points_.empty() ? 0 : glm::distance(End(), point);
    if (!points_.empty() && step < kSamePoint) return;
    distances_.push_back(Length() + step);
    points_.push_back(point);
    extent_.Include(point);
}

void Path::Append(const Path& other) {
    for (const Vec3& point : other.points_) Add(point);
}

// Needs two points or more, which the callers check first. Leaving both ends out of the search
// keeps the result a real segment: with distances 0, 10 and 30, 5 gives 0, 10 gives 1, and 50
// still gives 1.
std::size_t Path::SegmentAt(double along) const {
    const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along);
    return after - distances_.begin() - 1;
}

Vec3 Path::At(double along) const {
    if (points_.size() < 2) return Start();
    const std::size_t i = SegmentAt(along);
    return Lerp(points_[i], points_[i + 1], InverseLerp(distances_[i], distances_[i + 1], along));
}

// The chord between the neighbours, so a right-angled corner faces diagonally; an end point uses
// its one segment.
Vec3 Path::DirectionOfPoint(std::size_t point) const {
    return Normalized(points_[std::min(point + 1, points_.size() - 1)] - points_[point > 0 ? point - 1 : 0]);
}

Vec3 Path::DirectionAt(double along) const {
    if (points_.size() < 2) return kForward;
    const std::size_t i = SegmentAt(along);
    const double share = InverseLerp(distances_[i], distances_[i + 1], along);
    return Normalized(Lerp(DirectionOfPoint(i), DirectionOfPoint(i + 1), share));
}

// Height is ignored in choosing the point, but the result is in the path's own metres. Of equally
// near points the earliest wins.
double Path::Nearest(const Vec3& position) const {
    double nearest = 0;
    double least_distance = INFINITY;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 a = OnMap(points_[i]);
        const Vec2 b = OnMap(points_[i + 1]);
        const double share = NearestOnSegment(a, b, OnMap(position));
        const double distance = glm::distance(OnMap(position), Lerp(a, b, share));
        if (distance >= least_distance) continue;
        least_distance = distance;
        nearest = Lerp(distances_[i], distances_[i + 1], share);
    }
    return nearest;
}

Path Path::Slice(double from, double to) const {
    Path slice;
    slice.Add(At(from));
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (distances_[i] > from && distances_[i] < to) slice.Add(points_[i]);
    slice.Add(At(to));
    return slice;
}

Path Path::Reversed() const { return Path({points_.rbegin(), points_.rend()}); }

}  // namespace fw
