// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees unless a name says otherwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// GLM wants a scalar of the vector's own type; these let any number scale any vector.
namespace glm {

template <typename S, typename T>
concept ForeignScalar = std::is_arithmetic_v<S> && std::floating_point<T> && !std::same_as<S, T>;

template <length_t L, typename T, ForeignScalar<T> S>
constexpr vec<L, T> operator*(const vec<L, T>& v, S s) {
    return v * static_cast<T>(s);
}
template <length_t L, typename T, ForeignScalar<T> S>
constexpr vec<L, T> operator*(S s, const vec<L, T>& v) {
    return v * static_cast<T>(s);
}
template <length_t L, typename T, ForeignScalar<T> S>
constexpr vec<L, T> operator/(const vec<L, T>& v, S s) {
    return v / static_cast<T>(s);
}

}  // namespace glm

namespace fw {

// Doubles, so that nothing shimmers far from the origin. Floats are for what the graphics card stores.
using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Quat = glm::dquat;
using Mat4 = glm::dmat4;
using Vec2f = glm::vec2;
using Vec3f = glm::vec3;
using Vec2i = glm::ivec2;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTau = 2 * kPi;
inline constexpr double kKmhPerMps = 3.6;
inline constexpr double kMilesPerKm = 0.621371;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr double Radians(double degrees) { return degrees * (kPi / 180); }
constexpr double Degrees(double radians) { return radians * (180 / kPi); }
constexpr double Square(double x) { return x * x; }
constexpr double Clamp(double x, double low, double high) { return x < low ? low : x > high ? high : x; }
constexpr double Clamp01(double x) { return Clamp(x, 0, 1); }
// Sums of stored whole numbers are worked out wide and kept to what an int holds, however wild the stored values.
constexpr int SaturatedInt(std::int64_t x) {
    return static_cast<int>(
        std::clamp<std::int64_t>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// Zero counts as positive.
constexpr double Sign(double x) { return x < 0 ? -1 : 1; }

// Every interpolation clamps its factor to 0..1.
constexpr double Lerp(double a, double b, double t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(const Vec2& a, const Vec2& b, double t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * Clamp01(t); }
Quat Lerp(const Quat& a, const Quat& b, double t);
Quat Slerp(const Quat& a, const Quat& b, double t);
constexpr double InverseLerp(double a, double b, double x) { return a == b ? 0 : Clamp01((x - a) / (b - a)); }
// Eases from 0 to 1 as x goes from a to b.
constexpr double SmoothStep(double a, double b, double x) {
    const double t = InverseLerp(a, b, x);
    return t * t * (3 - 2 * t);
}
constexpr double MoveTowards(double from, double to, double max_step) {
    return from + Clamp(to - from, -max_step, max_step);
}
Vec3 MoveTowards(const Vec3& from, const Vec3& to, double max_step);

// Wraps x into [0, length).
double Repeat(double x, double length);
// The shortest turn from one angle to another, in (-180, 180].
double DeltaAngle(double from, double to);
inline double LerpAngle(double a, double b, double t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// The zero vector stays zero.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);
double AngleBetween(const Vec3& a, const Vec3& b);
inline bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Between space and the map, whose y is the world's z.
inline Vec2 OnMap(const Vec3& v) { return {v.x, v.z}; }
inline Vec3 AtHeight(const Vec2& on_map, double y) { return {on_map.x, y, on_map.y}; }
// Degrees clockwise from north (+z), in 0..360.
double HeadingOf(const Vec3& direction);

// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(double x, double y, double z) { return Euler(Vec3{x, y, z}); }
// Each angle reads back in 0..360.
Vec3 EulerAngles(const Quat& rotation);
inline Quat AngleAxis(double degrees, const Vec3& axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }
inline Quat Yaw(double degrees) { return glm::angleAxis(Radians(degrees), kUp); }
// The rotation whose +z is `forward` and whose +y is as near to `up` as can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

struct Pose {
    Vec3 position{};
    Quat rotation = kNoRotation;

    Vec3 operator*(const Vec3& local) const { return position + rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    Pose Inverse() const {
        const Quat inverse = glm::conjugate(rotation);
        return {inverse * -position, inverse};
    }
};

// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{INFINITY, INFINITY, INFINITY};
    Vec3 max{-INFINITY, -INFINITY, -INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5; }
    Vec3 Size() const { return max - min; }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    double DistanceTo(const Vec3& point) const { return glm::distance(point, glm::clamp(point, min, max)); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace fw
