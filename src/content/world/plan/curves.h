// Lines and rectangles on the map, whose x is east and whose y is north.
#pragma once

#include <array>
#include <vector>

#include "game/world/path.h"

namespace fw {

inline Vec2 RightOf(const Vec2& direction) { return {direction.y, -direction.x}; }
inline Vec2 ForwardOf(const Pose& pose) { return OnMap(pose.rotation * kForward); }
inline Pose Facing(const Vec3& position, const Vec2& direction) {
    return {position, Yaw(HeadingOf(AtHeight(direction, 0)))};
}
inline Pose Turned(const Pose& pose, double degrees) { return {pose.position, pose.rotation * Yaw(degrees)}; }
inline Pose Moved(const Pose& pose, double right, double forward) {
    return {pose * Vec3{right, 0, forward}, pose.rotation};
}
// Degrees, positive to the right.
inline double TurnBetween(const Vec3& from, const Vec3& to) { return DeltaAngle(HeadingOf(from), HeadingOf(to)); }

// Leaves one pose and arrives at the other, each along its heading: an arc where one fits, or else an S.
Path Bend(const Pose& from, const Pose& to, int segments = 12);
// Bends through each pose in turn.
Path BendThrough(const std::vector<Pose>& poses);
// Rounds off a line's corners, keeping its ends and their headings, with a point about every `step` metres.
Path RoundOff(const std::vector<Vec2>& corners, double step);
double DistanceTo(const Path& path, const Vec2& point);
bool Encloses(const Path& outline, const Vec2& point);

// A rectangle that may be turned.
struct Footprint {
    Pose centre;
    Vec2 half_size{};  // along its x and z

    std::array<Vec2, 4> Corners() const;
    // Zero inside.
    double DistanceTo(const Vec2& point) const;
    bool Overlaps(const Footprint& other) const;
};

}  // namespace fw
