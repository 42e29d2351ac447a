/*
 * Lofts rows of points into flat facets with smooth normals, and cuts those facets with zones. A
 * zone is a set of planes and a direction to face; PieceWithin clips one facet by each plane in
 * turn, and the cutting, raising and probing functions build on it. Raised and Reveal find the cut
 * edges afterwards, by testing which points lie on the zone's planes, so the tolerances here
 * depend on one another. Operations return a new shell and leave their own unchanged.
 */
#include "content/vehicles/parts/shell.h"

#include <optional>

#include "engine/core/error.h"

namespace fw {
namespace {

using Facet = Shell::Facet;

constexpr double kHair = 1e-6;          // metres; nearer than this is touching
constexpr double kFlatness = 2e-4;      // metres that a quad may twist and still be one facet
constexpr double kNeedle = 1e-3;        // metres across, for probing a shell
constexpr double kLeastFacing = -0.02;  // a zone still takes in what it sees exactly edge-on
constexpr double kChamfer = 0.7;        // run of a raised edge per unit of its height

// Twice the area, along the normal.
Vec3 AreaOf(const Facet& facet) {
    Vec3 area{};
    // A fan from the first point. Fewer than three points give zero, so IsSliver also drops a
    // facet that was clipped to nothing.
    for (std::size_t i = 2; i < facet.size(); ++i)
        area += glm::cross(facet[i - 1].position - facet[0].position, facet[i].position - facet[0].position);
    return area;
}

// The length is twice the area, so the limit is an eighth of the needle's square. A probe that
// falls across the border of two facets can still hit.
bool IsSliver(const Facet& facet) { return glm::length(AreaOf(facet)) < kNeedle * kNeedle / 4; }

// The part of the facet inside the plane when `side` is 1, and outside when it is -1.
Facet Clipped(const Facet& facet, const Zone::Plane& plane, double side) {
    Facet kept;
    for (std::size_t i = 0; i < facet.size(); ++i) {
        const ShellPoint& a = facet[i];
        const ShellPoint& b = facet[(i + 1) % facet.size()];
        const double beyond_a = side * plane.Beyond(a.position), beyond_b = side * plane.Beyond(b.position);
        // A point within kHair of the plane is kept on either side, so that both pieces of a cut
        // facet share the edge.
        if (beyond_a <= kHair) kept.push_back(a);
        // Only an edge that truly crosses gets a new point; one that just touches the plane would
        // otherwise give the same point twice. With `a` 1 inside and `b` 3 outside, t = -1 / (-1 -
        // 3) = 0.25.
        if (std::min(beyond_a, beyond_b) < -kHair && std::max(beyond_a, beyond_b) > kHair) {
            const double t = beyond_a / (beyond_a - beyond_b);
            kept.push_back({Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t)});
        }
    }
    return kept;
}

std::optional<Facet> PieceWithin(const Facet& facet, const Zone& zone) {
    // A facet wholly on or beyond a single plane cannot overlap a convex zone. This also rejects a
    // neighbour that only touches the border, before any clipping.
    const auto shuts_out = [&](const Zone::Plane& plane) {
        return std::ranges::all_of(facet, [&](const ShellPoint& p) { return plane.Beyond(p.position) >= -kHair; });
    };
    if (std::ranges::any_of(zone.Planes(), shuts_out) || !zone.Faces(Normalized(AreaOf(facet)))) return {};
    Facet piece = facet;
    for (const Zone::Plane& plane : zone.Planes()) piece = Clipped(piece, plane, 1);
    if (IsSliver(piece)) return {};
    return piece;
}

bool LiesOn(const Zone::Plane& plane, const ShellPoint& point) {
    // Wider than the kHair that Clipped allows, so that the points it keeps or makes on a plane
    // are recognised here.
    return std::abs(plane.Beyond(point.position)) < 2 * kHair;
}

ShellPoint SmoothPoint(const Shell::Rows& rows, std::size_t row, std::size_t column) {
    const auto before = [](std::size_t i) { return i == 0 ? 0 : i - 1; };
    const std::vector<Vec3>& line = rows[row];
    // The tangents run from one neighbour to the other, or from the point itself at the end of a
    // row or column. Since `upwards` uses the same column in other rows, rows need equal lengths.
    const Vec3 along = line[std::min(column + 1, line.size() - 1)] - line[before(column)];
    const Vec3 upwards = rows[std::min(row + 1, rows.size() - 1)][column] - rows[before(row)][column];
    Vec3 normal = glm::cross(upwards, along);
    // Where neighbours coincide, as where a closing row meets the middle line, there is no
    // direction to take, and the normal comes from the adjacent row. Rows 0 and 1 may therefore
    // not both be degenerate in one column.
    if (glm::length(normal) < kHair) return {line[column], SmoothPoint(rows, row == 0 ? 1 : row - 1, column).normal};
    // The mirrored half has the same normal here only if it has no sideways part; otherwise a
    // crease would show along the middle.
    if (std::abs(line[column].x) < kHair) normal.x = 0;
    return {line[column], Normalized(normal)};
}

}  // namespace

Outline OutlineBetween(const Vec2& corner, const Vec2& opposite) {
    return Moved(RectangleOutline(glm::abs(opposite - corner)), (corner + opposite) / 2);
}

Outline TaperedOutline(double bottom, double top, double half_width_bottom, double half_width_top) {
    return Symmetric({{half_width_top, top}, {half_width_bottom, bottom}});
}

Outline StrokeOutline(const Vec2& from, const Vec2& to, double width) {
    const Vec2 along = Normalized(to - from);
    const Vec2 aside = Vec2{-along.y, along.x} * (width / 2);
    return {from - aside, to - aside, to + aside, from + aside};
}

Zone Zone::Prism(const Outline& outline, const Vec3& across, const Vec3& up, const Vec3& facing) {
    Zone zone;
    zone.facing_ = facing;
    // Makes the normals point outwards for either winding. On a clockwise rectangle the top edge
    // runs along (1, 0), which turns into (0, 1).
    const double winding = IsClockwise(outline) ? 1 : -1;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // A repeated point has no direction and would give a plane without a usable normal.
        if (glm::length(edge) < kHair) continue;
        const Vec2 outward = Normalized(Vec2{-edge.y, edge.x}) * winding;
        // The offset is measured in the outline's own plane, which holds in space because `across`
        // and `up` are perpendicular unit axes. Nothing bounds the prism along the view; AheadOf
        // and Behind do that.
        zone.planes_.push_back({across * outward.x + up * outward.y, glm::dot(outward, outline[i])});
    }
    return zone;
}

Zone Zone::FromFront(const Outline& outline) { return Prism(outline, kRight, kUp, kForward); }
Zone Zone::FromBack(const Outline& outline) { return Prism(outline, kRight, kUp, -kForward); }
Zone Zone::FromRight(const Outline& outline) { return Prism(outline, kForward, kUp, kRight); }
Zone Zone::FromAbove(const Outline& outline) { return Prism(outline, kRight, kForward, kUp); }
// The facing direction stays zero, so the product in Faces is 0 and passes for any normal. For a
// bottom of 0.5, a point at 0.7 lies -0.7 + 0.5 = -0.2 beyond the lower plane, thus inside.
Zone Zone::Band(double bottom, double top) { return Zone().With({-kUp, -bottom}).With({kUp, top}); }

Zone Zone::With(const Plane& plane) const {
    Zone narrower = *this;
    narrower.planes_.push_back(plane);
    return narrower;
}

bool Zone::Faces(const Vec3& normal) const { return glm::dot(normal, facing_) > kLeastFacing; }

Shell Shell::Loft(const Rows& rows) {
    Shell shell;
    const auto add = [&](Facet facet) {
        // Rows that run together in a point leave quads without area, which are dropped here.
        if (!IsSliver(facet)) shell.facets_.push_back(std::move(facet));
    };
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < rows[row].size(); ++column) {
            const ShellPoint a = SmoothPoint(rows, row - 1, column - 1), b = SmoothPoint(rows, row, column - 1),
                             c = SmoothPoint(rows, row, column), d = SmoothPoint(rows, row - 1, column);
            // Measures how far `d` lies off the plane of the other three. Beyond 0.2 mm the quad
            // is split along a-c, since clipping and facing tests take a facet to be flat.
            if (std::abs(glm::dot(Normalized(AreaOf({a, b, c})), d.position - a.position)) < kFlatness) {
                add({a, b, c, d});
            } else {
                add({a, b, c});
                add({a, c, d});
            }
        }
    }
    return shell;
}

Shell Shell::Within(const Zone& zone) const {
    Shell inside;
    for (const Facet& facet : facets_)
        if (std::optional<Facet> piece = PieceWithin(facet, zone)) inside.facets_.push_back(std::move(*piece));
    return inside;
}

Shell Shell::Without(const Zone& zone) const {
    Shell outside;
    for (const Facet& facet : facets_) {
        const std::optional<Facet> hole = PieceWithin(facet, zone);
        if (!hole) {
            outside.facets_.push_back(facet);
            continue;
        }
        // Each plane splits off what lies outside it as a finished facet, and the rest shrinks
        // until only the hole is left, which is not stored.
        Facet rest = facet;
        for (const Zone::Plane& plane : zone.Planes()) {
            // A plane that gives the hole no edge in this facet would only cut the remainder into
            // needless pieces.
            if (std::ranges::count_if(*hole, [&](const ShellPoint& p) { return LiesOn(plane, p); }) < 2) continue;
            if (Facet piece = Clipped(rest, plane, -1); !IsSliver(piece)) outside.facets_.push_back(std::move(piece));
            rest = Clipped(rest, plane, 1);
        }
    }
    return outside;
}

Shell Shell::Lifted(double height) const {
    Shell lifted = *this;
    // Points follow their own smooth normals, so facets that share a point and its normal stay
    // joined.
    for (Facet& facet : lifted.facets_)
        for (ShellPoint& point : facet) point.position += point.normal * height;
    return lifted;
}

Shell Shell::InsideOut() const {
    Shell turned = *this;
    for (Facet& facet : turned.facets_) {
        // Turning the order round keeps the facet clockwise when seen from its new outside.
        std::ranges::reverse(facet);
        for (ShellPoint& point : facet) point.normal = -point.normal;
    }
    return turned;
}

// Visits the edges along which the zone has cut this shell, with the way out of the zone.
template <typename Visit>
void Shell::ForEachCutEdge(const Zone& zone, Visit&& visit) const {
    for (const Facet& facet : facets_) {
        for (std::size_t i = 0; i < facet.size(); ++i) {
            const ShellPoint& a = facet[i];
            const ShellPoint& b = facet[(i + 1) % facet.size()];
            // Expects facets already clipped to the zone, since only those have edges on its
            // planes.
            for (const Zone::Plane& plane : zone.Planes())
                if (LiesOn(plane, a) && LiesOn(plane, b)) visit(a, b, plane.outward);
        }
    }
}

Shell Shell::Raised(const Zone& zone, double height) const {
    const Shell piece = Within(zone);
    Shell raised = piece.Lifted(height);
    // Walks the piece before lifting, as lifted points may have left the planes.
    piece.ForEachCutEdge(zone, [&](const ShellPoint& a, const ShellPoint& b, const Vec3& outward) {
        const auto crest = [&](const ShellPoint& p) {
            return ShellPoint{p.position + p.normal * height, Normalized(p.normal + outward * kChamfer)};
        };
        const auto foot = [&](const ShellPoint& p) {
            // At a corner the foot steps out of both planes, so that the two chamfers meet.
            Vec3 away{};
            for (const Zone::Plane& plane : zone.Planes())
                if (LiesOn(plane, p)) away += plane.outward;
            // Without its part along the normal, the step stays on the surface: for a height of
            // 0.01 the foot lands 0.007 outside the cut.
            away = Normalized(away - p.normal * glm::dot(away, p.normal));
            return ShellPoint{p.position + away * (height * kChamfer), Normalized(outward + p.normal * kChamfer)};
        };
        raised.facets_.push_back({crest(b), crest(a), foot(a), foot(b)});
    });
    return raised;
}

Shell Shell::Reveal(const Zone& opening, double depth) const {
    Shell wall;
    Within(opening).ForEachCutEdge(opening, [&](const ShellPoint& a, const ShellPoint& b, const Vec3& outward) {
        const auto at = [&](const ShellPoint& p, double sunk) {
            // The wall faces into the opening, against the way out of the zone.
            return ShellPoint{p.position - p.normal * sunk, -outward};
        };
        wall.facets_.push_back({at(a, 0), at(b, 0), at(b, depth), at(a, depth)});
    });
    return wall;
}

ShellPoint Shell::Probe(const Zone& needle, const Vec3& towards) const {
    const std::vector<Facet> hits = Within(needle).facets_;
    if (hits.empty()) throw Error("A part is placed where there is no bodywork");
    // The needle passes through the whole body and may hit several surfaces; the one furthest
    // along `towards` wins. The result is a corner of the clipped piece, so it can lie up to about
    // a needle's width from the point asked for.
    return std::ranges::max(hits, {}, [&](const Facet& hit) { return glm::dot(hit[0].position, towards); })[0];
}

ShellPoint Shell::FrontAt(const Vec2& xy) const {
    return Probe(Zone::FromFront(OutlineBetween(xy, xy + kNeedle)), kForward);
}
ShellPoint Shell::RightAt(const Vec2& zy) const {
    return Probe(Zone::FromRight(OutlineBetween(zy, zy + kNeedle)), kRight);
}
ShellPoint Shell::TopAt(const Vec2& xz) const { return Probe(Zone::FromAbove(OutlineBetween(xz, xz + kNeedle)), kUp); }

}  // namespace fw
