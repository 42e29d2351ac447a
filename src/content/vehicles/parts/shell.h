// Bodywork is lofted as one smooth shell, and then drawn on: windows, grilles, lamps and panels are outlines seen from
// the front or the side, cut out of the shell or raised from it. Whatever is drawn so follows every curve.
#pragma once

#include <vector>

#include "content/shapes/outline.h"

namespace fw {

Outline OutlineBetween(const Vec2& corner, const Vec2& opposite);
// Symmetrical about x = 0.
Outline TaperedOutline(double bottom, double top, double half_width_bottom, double half_width_top);
// A straight line with square ends.
Outline StrokeOutline(const Vec2& from, const Vec2& to, double width);

// A convex piece of space, which takes in only the surfaces that face one way.
class Zone {
public:
    struct Plane {
        Vec3 outward;
        double offset;

        double Beyond(const Vec3& point) const { return glm::dot(outward, point) - offset; }
    };

    // The outline is convex: in (x, y) from the front and the back, (z, y) from the right and (x, z) from above.
    static Zone FromFront(const Outline& outline);
    static Zone FromBack(const Outline& outline);
    static Zone FromRight(const Outline& outline);
    static Zone FromAbove(const Outline& outline);
    // All the way round, between two heights.
    static Zone Band(double bottom, double top);

    Zone AheadOf(double z) const { return With({-kForward, -z}); }
    Zone Behind(double z) const { return With({kForward, z}); }
    Zone RightOf(double x) const { return With({-kRight, -x}); }

    const std::vector<Plane>& Planes() const { return planes_; }
    bool Faces(const Vec3& normal) const;

private:
    static Zone Prism(const Outline& outline, const Vec3& across, const Vec3& up, const Vec3& facing);
    Zone With(const Plane& plane) const;

    std::vector<Plane> planes_;
    Vec3 facing_{};
};

struct ShellPoint {
    Vec3 position;
    Vec3 normal;
};

class Shell {
public:
    // Flat and convex, clockwise from outside.
    using Facet = std::vector<ShellPoint>;
    using Rows = std::vector<std::vector<Vec3>>;

    // Seen from outside, a row runs to the right and the next one lies above it. Points with x = 0 are taken to meet
    // a mirrored half there.
    static Shell Loft(const Rows& rows);

    Shell Within(const Zone& zone) const;
    Shell Without(const Zone& zone) const;
    Shell Lifted(double height) const;
    Shell InsideOut() const;
    // The piece in the zone, standing proud on chamfered edges.
    Shell Raised(const Zone& zone, double height) const;
    // The wall round an opening, from the surface to `depth` below it.
    Shell Reveal(const Zone& opening, double depth) const;

    // The surface straight behind (x, y), and straight left of (z, y).
    ShellPoint FrontAt(const Vec2& xy) const;
    ShellPoint RightAt(const Vec2& zy) const;
    ShellPoint TopAt(const Vec2& xz) const;

    const std::vector<Facet>& Facets() const { return facets_; }

private:
    template <typename Visit>
    void ForEachCutEdge(const Zone& zone, Visit&& visit) const;
    ShellPoint Probe(const Zone& needle, const Vec3& towards) const;

    std::vector<Facet> facets_;
};

}  // namespace fw
