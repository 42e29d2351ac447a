// Flat closed shapes, to fill, extrude or sweep.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace fw {

// The corners in order, either way round; the last joins the first.
using Outline = std::vector<Vec2>;

// These are centred on the origin and run clockwise, with y up.
Outline RectangleOutline(const Vec2& size);
Outline RoundedRectangleOutline(const Vec2& size, double radius, int corner_segments = 3);
Outline EllipseOutline(const Vec2& radii, int sides);
inline Outline CircleOutline(double radius, int sides) { return EllipseOutline({radius, radius}, sides); }

// Points on a circle, both ends included. Degrees run from +x towards +y.
Outline Arc(const Vec2& center, double radius, double from_degrees, double to_degrees, int segments);
// Cuts each corner back by `radius` (at most half an edge) and joins the cuts with a curve. Every corner yields
// `corner_segments + 1` points, so that outlines with different radii can be lofted together.
Outline Rounded(const Outline& outline, double radius, int corner_segments = 3);
Outline Rounded(const Outline& outline, std::span<const double> radii, int corner_segments = 3);
// Moves every edge inwards; outwards for a negative distance.
Outline Inset(const Outline& outline, double distance);
Outline Moved(Outline outline, const Vec2& offset);
Outline Scaled(Outline outline, const Vec2& factors);
// Completes the right half of a shape with its reflection in x. Points on the axis appear once.
Outline Symmetric(const Outline& right_half);

bool IsClockwise(const Outline& outline);
// Three indices a triangle, wound as the outline is. It may be concave but must not cross itself.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

// A closed loop or an open line of points in space.
using Ring = std::vector<Vec3>;

Ring RingAtX(const Outline& z_and_y, double x);
Ring RingAtY(const Outline& x_and_z, double y);
Ring RingAtZ(const Outline& x_and_y, double z);
// Rounds the inner corners of an open line, for a tube to follow.
Ring RoundedPath(const Ring& path, double radius, int corner_segments = 3);

}  // namespace fw
