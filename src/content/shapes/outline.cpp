/*
 * Builds flat outlines from a few basic shapes, reshapes them, cuts them into triangles and lifts
 * them into rings in space. An outline is a plain list of points treated as a closed loop, so
 * neighbours are found by wrapping round the ends. Either direction is accepted: Inset and
 * Triangulate ask IsClockwise and flip their signs to suit. AppendCorner does the rounding for
 * flat outlines and for paths in space alike.
 */
#include "content/shapes/outline.h"

#include <numeric>

namespace fw {
namespace {

constexpr double kTiny = 1e-12;

double Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

const Vec2& Before(const Outline& outline, std::size_t i) { return outline[(i + outline.size() - 1) % outline.size()]; }
const Vec2& After(const Outline& outline, std::size_t i) { return outline[(i + 1) % outline.size()]; }

// The weight makes a right angle's curve a true quarter circle.
template <typename Point>
void AppendCorner(std::vector<Point>& points, const Point& before, const Point& corner, const Point& after,
                  double radius, int segments) {
    constexpr double kCornerWeight = std::numbers::sqrt2 / 2;
    // Taking at most half of each edge keeps the cuts of two neighbouring corners from
    // overlapping; on an edge 2 long, a radius of 5 is cut to 1.
    const double cut = std::min({radius, glm::distance(before, corner) / 2, glm::distance(after, corner) / 2});
    const Point from = corner + Normalized(before - corner) * cut;
    const Point to = corner + Normalized(after - corner) * cut;
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        // With the corner at (0, 0) and the cuts at (1, 0) and (0, 1), t = 0.5 gives the weights
        // 0.25, 0.354 and 0.25 and the point (0.293, 0.293), which is 1 from the centre (1, 1).
        const double a = Square(1 - t), b = 2 * t * (1 - t) * kCornerWeight, c = Square(t);
        points.push_back((from * a + corner * b + to * c) / (a + b + c));
    }
}

// Whether the corner `b` can be cut off: it is convex, and no other corner lies inside the cut.
bool IsEar(const Outline& outline, std::span<const std::uint32_t> left, const Vec2& a, const Vec2& b, const Vec2& c,
           double winding) {
    if (Cross(b - a, c - b) * winding < -kTiny) return false;
    if (std::abs(Cross(b - a, c - b)) <= kTiny) return true;
    return std::none_of(left.begin(), left.end(), [&](std::uint32_t index) {
        const Vec2& p = outline[index];
        // Compared by place, not by index, so that a second corner at the same spot does not block
        // the cut.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) * winding >= 0 && Cross(c - b, p - b) * winding >= 0 &&
               Cross(a - c, p - c) * winding >= 0;
    });
}

template <typename Place>
Ring Lifted(const Outline& outline, Place place) {
    Ring ring(outline.size());
    std::transform(outline.begin(), outline.end(), ring.begin(), place);
    return ring;
}

}  // namespace

Outline RectangleOutline(const Vec2& size) {
    const Vec2 half = size / 2;
    return {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
}

Outline RoundedRectangleOutline(const Vec2& size, double radius, int corner_segments) {
    return Rounded(RectangleOutline(size), radius, corner_segments);
}

Outline EllipseOutline(const Vec2& radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side at the top: four sides give corners at 45, 135, 225 and
        // 315 degrees from +y.
        const double angle = kTau * (i + 0.5) / sides;
        outline.push_back(radii * Vec2{std::sin(angle), std::cos(angle)});
    }
    return outline;
}

Outline Arc(const Vec2& center, double radius, double from_degrees, double to_degrees, int segments) {
    Outline points;
    for (int i = 0; i <= segments; ++i) {
        const double angle = Radians(Lerp(from_degrees, to_degrees, static_cast<double>(i) / segments));
        points.push_back(center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return points;
}

Outline Rounded(const Outline& outline, double radius, int corner_segments) {
    return Rounded(outline, std::vector(outline.size(), radius), corner_segments);
}

// Corners beyond the end of `radii` stay sharp, yet still yield their full number of points, all
// in one place.
Outline Rounded(const Outline& outline, std::span<const double> radii, int corner_segments) {
    Outline rounded;
    for (std::size_t i = 0; i < outline.size(); ++i)
        AppendCorner(rounded, Before(outline, i), outline[i], After(outline, i), i < radii.size() ? radii[i] : 0,
                     corner_segments);
    return rounded;
}

Outline Inset(const Outline& outline, double distance) {
    // Holds the divisor up where the outline nearly doubles back, so that a corner moves at most
    // about 2.8 times the distance.
    constexpr double kSharpestMitre = 0.25;
    const double inwards = IsClockwise(outline) ? 1 : -1;
    const std::size_t count = outline.size();
    // The direction to the nearest corner that lies elsewhere, stepping round by `step`.
    const auto away = [&](std::size_t from, std::size_t step) {
        // Coincident corners, such as sharp ones out of Rounded, have no direction between them
        // and are stepped over; the walk ends once it is back at `from`.
        for (std::size_t i = (from + step) % count; i != from; i = (i + step) % count)
            if (glm::distance(outline[i], outline[from]) > 1e-9) return Normalized(outline[i] - outline[from]);
        return Vec2{};
    };
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = -away(i, count - 1), out = away(i, 1);
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kSharpestMitre);
        inset.push_back(outline[i] + Vec2{mitre.y, -mitre.x} * (distance * inwards));
    }
    return inset;
}

Outline Moved(Outline outline, const Vec2& offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

Outline Scaled(Outline outline, const Vec2& factors) {
    for (Vec2& point : outline) point *= factors;
    return outline;
}

Outline Symmetric(const Outline& right_half) {
    Outline whole = right_half;
    // Walking back from the end continues the loop: (0, 1), (1, 0), (0, -1) gains only (-1, 0).
    for (auto point = right_half.rbegin(); point != right_half.rend(); ++point)
        if (std::abs(point->x) > kTiny) whole.emplace_back(-point->x, point->y);
    return whole;
}

// The shoelace sum is negative for clockwise with y up; an outline without area counts as not
// clockwise.
bool IsClockwise(const Outline& outline) {
    double twice_area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) twice_area += Cross(outline[i], After(outline, i));
    return twice_area < 0;
}

// Ear clipping: each cut drops one corner, so n corners give n - 2 triangles, and fewer than three
// give none.
std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    const double winding = IsClockwise(outline) ? -1 : 1;
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t at = 0, refusals = 0; left.size() >= 3;) {
        const std::size_t count = left.size();
        at %= count;
        const std::uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        // An outline that crosses itself runs out of ears; cutting anyway always ends.
        if (refusals < count && !IsEar(outline, left, outline[a], outline[b], outline[c], winding)) {
            ++refusals;
        } else {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            refusals = 0;
        }
        // Moving on after a cut as well spreads the cuts round the outline: a square gives 3, 0, 1
        // and then 1, 2, 3.
        ++at;
    }
    return triangles;
}

Ring RingAtX(const Outline& z_and_y, double x) {
    return Lifted(z_and_y, [x](const Vec2& p) { return Vec3{x, p.y, p.x}; });
}

Ring RingAtY(const Outline& x_and_z, double y) {
    return Lifted(x_and_z, [y](const Vec2& p) { return AtHeight(p, y); });
}

Ring RingAtZ(const Outline& x_and_y, double z) {
    return Lifted(x_and_y, [z](const Vec2& p) { return Vec3{p, z}; });
}

Ring RoundedPath(const Ring& path, double radius, int corner_segments) {
    if (path.size() < 3) return path;
    Ring rounded{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        AppendCorner(rounded, path[i - 1], path[i], path[i + 1], radius, corner_segments);
    rounded.push_back(path.back());
    // Cuts that meet halfway along an edge, or a radius of zero, leave repeated points, and there
    // is no direction to follow from one to the next.
    const auto coincide = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-9; };
    rounded.erase(std::unique(rounded.begin(), rounded.end(), coincide), rounded.end());
    return rounded;
}

}  // namespace fw
