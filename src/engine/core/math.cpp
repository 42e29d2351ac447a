/*
 * Works out the rotations, angles and vector steps declared in the header. Trigonometry runs in
 * radians, and results return to degrees by way of ToFullCircle or Degrees.
 */
#include "engine/core/math.h"

namespace fw {
namespace {

constexpr double kTinyLength = 1e-9;

template <typename Vector>
Vector UnitOrZero(const Vector& v) {
    const double length = glm::length(v);
    return length > kTinyLength ? v / length : Vector{};
}

// Rounding must not turn an angle of 0 into one of 359.9999.
double ToFullCircle(double radians) { return std::abs(radians) < 1e-9 ? 0 : Repeat(Degrees(radians), 360); }

}  // namespace

Quat Lerp(const Quat& a, const Quat& b, double t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so b is flipped when it points away
    // from a; the blend then takes the shorter way.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(const Quat& a, const Quat& b, double t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Vec3 MoveTowards(const Vec3& from, const Vec3& to, double max_step) {
    const double distance = glm::distance(from, to);
    // The zero test matters when max_step is negative: equal points would otherwise divide by
    // zero.
    return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}

double Repeat(double x, double length) {
    // For -90 and 360 the floor is -1, which gives 270. A tiny negative x can round up to the full
    // length, which the next line turns into 0.
    const double wrapped = x - std::floor(x / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

double DeltaAngle(double from, double to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, returned as -20.
    const double delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

Vec2 Normalized(const Vec2& v) { return UnitOrZero(v); }
Vec3 Normalized(const Vec3& v) { return UnitOrZero(v); }

double AngleBetween(const Vec3& a, const Vec3& b) {
    // Unlike an arc cosine, this stays exact near 0 and 180 and needs no unit vectors.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

double HeadingOf(const Vec3& direction) { return ToFullCircle(std::atan2(direction.x, direction.z)); }

Quat Euler(const Vec3& degrees) {
    // The rightmost factor acts first.
    return Yaw(degrees.y) * glm::angleAxis(Radians(degrees.x), kRight) * glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // Rounding can push the component just past 1, where asin would give NaN.
    const double pitch = ToFullCircle(std::asin(Clamp(-forward.y, -1, 1)));
    // Looking straight up or down, yaw and roll turn about the same axis: give it all to the yaw.
    if (std::abs(forward.y) > 1 - 1e-12) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
    return {pitch, HeadingOf(forward), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward`, another axis replaces it. Looking straight up that is
    // -z, and x still comes out as +x.
    if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.z) < 0.9 ? kForward * -Sign(z.y) : kUp, z));
    return glm::quat_cast(glm::dmat3(x, glm::cross(z, x), z));
}

}  // namespace fw
