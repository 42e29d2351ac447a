// Curved solids. All but the bevelled box are lofts.
#include "content/shapes/mesh_builder.h"

namespace fw {
namespace {

// Skin compares points before the pen's transform, so a Scale does not change what counts as the
// same point.
constexpr double kSamePoint = 1e-9;  // metres

Vec3 CenterOf(const Ring& ring) {
    Vec3 sum{};
    for (const Vec3& point : ring) sum += point;
    return sum / ring.size();
}

// Positive when the skin between closed rings faces outwards as they stand.
double Outwardness(const std::vector<Ring>& rings) {
    // A ring that looks clockwise from behind, against the direction of the loft, counts as
    // positive. Two unit squares whose AreaNormal is (0, 0, -2), set 3 apart along +z, give 4 * 3
    // = 12. Larger rings and longer steps weigh more, and a ring shrunk to a point adds no area of
    // its own.
    double sum = 0;
    for (std::size_t i = 1; i < rings.size(); ++i)
        sum -= glm::dot(AreaNormal(rings[i - 1]) + AreaNormal(rings[i]), CenterOf(rings[i]) - CenterOf(rings[i - 1]));
    return sum;
}

Ring RingAcross(Axis axis, const Outline& outline, double at) {
    return axis == Axis::kX ? RingAtX(outline, at) : axis == Axis::kY ? RingAtY(outline, at) : RingAtZ(outline, at);
}

Ring Posed(const Outline& section, const Pose& pose) {
    Ring ring;
    for (const Vec2& point : section) ring.push_back(pose * Vec3{point, 0});
    return ring;
}

// Gives the rotation whose forward axis follows `direction`. Near the vertical, kUp would be
// parallel to it and fix no sideways axis, so kForward takes its place.
Quat Along(const Vec3& direction) {
    return LookRotation(direction, std::abs(Normalized(direction).y) > 0.999 ? kForward : kUp);
}

// The quads between rings, and the way each one faces.
class QuadGrid {
public:
    // A closed grid has one more column, which joins the last point to the first: two rings of 4
    // points make 4 quads closed and 3 open. Every ring needs as many points as the first, and
    // `rings` must outlive the grid, which keeps a reference.
    QuadGrid(const std::vector<Ring>& rings, bool closed)
        : rows(static_cast<int>(rings.size()) - 1),
          columns(static_cast<int>(rings[0].size()) - (closed ? 0 : 1)),
          rings_(rings),
          closed_(closed) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                // The cross product of the diagonals survives when one side shrinks to a point, as
                // at the tip of a cone. Normals are stored row by row, the order in which Normal
                // looks them up.
                const Vec3 area = glm::cross(Point(row + 1, column + 1) - Point(row, column),
                                             Point(row, column + 1) - Point(row + 1, column));
                normals_.push_back(glm::length(area) < 1e-12 ? Vec3{} : glm::normalize(area));
            }
    }

    // In a closed grid the column after the last wraps to the ring's first point.
    const Vec3& Point(int row, int column) const { return rings_[row][column % rings_[row].size()]; }
    // Zero for a quad without area, and beyond the grid's edge.
    Vec3 Normal(int row, int column) const {
        // Lets NormalAt look left of column 0: with 8 columns, -1 becomes 7, so shading runs on
        // across the seam.
        if (closed_) column = (column + columns) % columns;
        return row < 0 || row >= rows || column < 0 || column >= columns ? Vec3{} : normals_[row * columns + column];
    }
    // The mean of the quads round a point that lean no further than the crease from `own`.
    Vec3 NormalAt(int row, int column, const Vec3& own, double crease_cosine) const {
        // Returns a plain sum, which AddVertex normalizes. The normals added have unit length or
        // are zero, so a large quad weighs no more than a small one.
        Vec3 sum{};
        for (const int r : {row - 1, row})
            for (const int c : {column - 1, column})
                if (const Vec3 normal = Normal(r, c); glm::dot(normal, own) >= crease_cosine) sum += normal;
        return sum;
    }

    const int rows, columns;

private:
    const std::vector<Ring>& rings_;
    bool closed_;
    std::vector<Vec3> normals_;
};

}  // namespace

void MeshBuilder::Skin(const std::vector<Ring>& rings, bool closed, bool flipped) {
    const QuadGrid grid(rings, closed);
    // The small slack keeps a quad's own normal within the crease at 0 degrees, where rounding
    // could put its dot product just below 1.
    const double crease_cosine = std::cos(Radians(pen_.crease_degrees)) - 1e-9;
    // Quads share the vertex at a point wherever they agree on its normal.
    struct Shared {
        Vec3 normal;
        std::uint32_t index;
    };
    // One slot per grid point, with a column more than there are quads. On a closed ring the seam
    // thus gets two vertices in one place, one with u = 0 and one with u = 1. Slots start with a
    // zero normal, so the first real one adds a vertex.
    std::vector<Shared> shared(rings.size() * (grid.columns + 1));
    const auto vertex_at = [&](int row, int column, const Vec3& own) {
        const Vec3 normal = grid.NormalAt(row, column, own, crease_cosine);
        Shared& last = shared[row * (grid.columns + 1) + column];
        const Vec2 uv{static_cast<double>(column) / grid.columns, 1 - static_cast<double>(row) / grid.rows};
        // Exact comparison works because NormalAt adds the same quads in the same order. A slot
        // remembers only the latest normal, so at a sharp edge a point gets several vertices. The
        // unflipped normal is stored, as that is what the next call compares.
        if (last.normal != normal) last = {normal, AddVertex(grid.Point(row, column), flipped ? -normal : normal, uv)};
        return last.index;
    };
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const Vec3 own = grid.Normal(row, column);
            if (own == Vec3{}) continue;
            // Here x is the row and y the column. The quad is split along a to c.
            const Vec2i a{row, column}, b{row + 1, column}, c{row + 1, column + 1}, d{row, column + 1};
            for (const auto& [second, third] : {std::pair{b, c}, std::pair{c, d}}) {
                // Where a ring shrinks to a point, one of the two triangles has no area. This test
                // and the one below drop it: with b and c together only a, c, d remains, with a
                // and d together only a, b, c. A distance is used because rounding may leave the
                // points slightly apart.
                if (glm::distance(grid.Point(second.x, second.y), grid.Point(third.x, third.y)) < kSamePoint) continue;
                const Vec2i beside = second == b ? b : d;
                if (glm::distance(grid.Point(a.x, a.y), grid.Point(beside.x, beside.y)) < kSamePoint) continue;
                const std::uint32_t i = vertex_at(a.x, a.y, own);
                const std::uint32_t j = vertex_at(second.x, second.y, own);
                const std::uint32_t k = vertex_at(third.x, third.y, own);
                // The winding and the sign of the normal must flip together, or the lit side would
                // not be the visible one. AddTriangle still makes its own swap for a mirrored pen.
                AddTriangle(i, flipped ? k : j, flipped ? j : k);
            }
        }
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, const LoftOptions& options) {
    if (rings.size() < 2 || rings[0].size() < 2) return *this;
    // Two reasons to flip cancel out: a hull that already faces inwards stays so when inside_out
    // is asked for.
    const bool flipped = (options.closed && Outwardness(rings) < 0) != options.inside_out;
    Skin(rings, options.closed, flipped);
    if (!options.closed) return *this;
    const auto cap = [&](const Ring& ring, bool reversed) {
        Polygon(reversed ? Ring(ring.rbegin(), ring.rend()) : ring);
    };
    // An unflipped start ring already looks away from the hull, while the end ring has to be
    // reversed. Polygon gives caps their own vertices, so the rim stays sharp whatever the crease.
    if (options.cap_start) cap(rings.front(), flipped);
    if (options.cap_end) cap(rings.back(), !flipped);
    return *this;
}

MeshBuilder& MeshBuilder::BevelledBox(const Vec3& center, const Vec3& size, double bevel) {
    const Vec3 half = size / 2;
    // A larger bevel would push the points past the middle of the box and turn its faces over.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Each corner has a vertex on each of its three faces. A corner's bits say which of its coordinates are positive.
    const auto first = static_cast<std::uint32_t>(VertexCount());
    std::array<Vec3, 24> points;
    for (int corner = 0; corner < 8; ++corner)
        for (int axis = 0; axis < 3; ++axis) {
            // Corner 5 is binary 101, so its signs are (1, -1, 1).
            const Vec3 signs{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            Vec3 normal{};
            normal[axis] = signs[axis];
            // The point reaches the surface along its own axis and stops a bevel short along the
            // others. For a cube of size 2 with bevel 0.1, corner 7 on the x face is (1, 0.9,
            // 0.9). It is kept relative to the centre for the test in outward_triangle.
            const Vec3& point = points[corner * 3 + axis] = signs * (half - bevel) + normal * bevel;
            AddVertex(center + point, normal,
                      {0.5 + (axis == 0 ? point.z / size.z : point.x / size.x),
                       0.5 - (axis == 1 ? point.z / size.z : point.y / size.y)});
        }
    const auto outward_triangle = [&](int a, int b, int c) {
        // The box is convex round the origin of `points`, so a triangle faces outwards when its
        // normal agrees with any of its corners.
        if (glm::dot(glm::cross(points[b] - points[a], points[c] - points[a]), points[a]) < 0) std::swap(b, c);
        AddTriangle(first + a, first + b, first + c);
    };
    const auto outward_quad = [&](int a, int b, int c, int d) {
        outward_triangle(a, b, c);
        outward_triangle(a, c, d);
    };
    for (int corner = 0; corner < 8; ++corner) {
        // The corners give 8 triangles, the 6 faces 12 and the 12 edges 24. Each face is drawn
        // from the corner where both its other bits are clear, and each edge from the end where
        // the bit of its axis is clear, so none is drawn twice.
        outward_triangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto at = [&](int bits, int face_axis) { return (corner | bits) * 3 + face_axis; };
            if (!(corner & (1 << u | 1 << v)))
                outward_quad(at(0, axis), at(1 << u, axis), at(1 << u | 1 << v, axis), at(1 << v, axis));
            if (!(corner & 1 << axis)) outward_quad(at(0, u), at(1 << axis, u), at(1 << axis, v), at(0, v));
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(const Vec3& from, const Vec3& to, const Vec2& section, const LoftOptions& options) {
    return Sweep(RectangleOutline(section), {from, to}, options);
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, double radius, int sides,
                                   const LoftOptions& options) {
    return Cone(from, to, radius, radius, sides, options);
}

MeshBuilder& MeshBuilder::Cone(const Vec3& from, const Vec3& to, double from_radius, double to_radius, int sides,
                               const LoftOptions& options) {
    const Quat along = Along(to - from);
    const Scope saved = Saved();
    // Six sides meet at 60 degrees, which the usual crease of 40 would leave as edges. A crease of
    // 0 is kept, so flat shading can still be asked for.
    if (pen_.crease_degrees > 0 && sides > 4) Crease(180);
    return Loft(
        {Posed(CircleOutline(from_radius, sides), {from, along}), Posed(CircleOutline(to_radius, sides), {to, along})},
        options);
}

MeshBuilder& MeshBuilder::Sphere(const Vec3& center, double radius, int sides) {
    return Ellipsoid(center, Vec3{radius}, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(const Vec3& center, const Vec3& radii, int sides) {
    const Scope placed = At(center);
    if (pen_.crease_degrees > 0) Crease(180);
    // Scaling comes after the move to the centre, so it stretches the unit sphere but not its
    // position. The pen's normal transform corrects the shading. With 12 sides, Arc is asked for
    // 6.
    return Scale(radii).Lathe(Arc({}, 1, -90, 90, std::max(2, (sides + 1) / 2)), sides);
}

MeshBuilder& MeshBuilder::Tube(const Ring& path, double radius, int sides, const LoftOptions& options) {
    const Scope saved = Saved();
    if (pen_.crease_degrees > 0) Crease(180);
    return Sweep(CircleOutline(radius, sides), path, options);
}

MeshBuilder& MeshBuilder::Sweep(const Outline& section, const Ring& path, const LoftOptions& options) {
    if (path.size() < 2) return *this;
    std::vector<Ring> rings;
    // Each ring takes its up from the one before, so the section never twists.
    Quat rotation = Along(path[1] - path[0]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // `in` is zero at the first point and `out` at the last, so the end rings stand square to
        // their segments. Between them a ring halves the angle: a turn from +x to +z gives the
        // direction (1, 0, 1). A path must not double straight back, as the two would cancel.
        const Vec3 in = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        rotation = LookRotation(in + out, rotation * kUp);
        rings.push_back(Posed(section, {path[i], rotation}));
    }
    return Loft(rings, options);
}

MeshBuilder& MeshBuilder::Lathe(const Outline& profile, int sides, Axis axis) {
    if (profile.size() < 2) return *this;
    const Outline unit_circle = CircleOutline(1, sides);
    std::vector<Ring> rings;
    // A radius of 0 shrinks the ring to a point, where Skin leaves out the empty triangles.
    for (const Vec2& point : profile) rings.push_back(RingAcross(axis, Scaled(unit_circle, Vec2{point.x}), point.y));
    // A clockwise outline is seen so from -z, but from +x and +y.
    Skin(rings, true, axis != Axis::kZ);
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, Axis axis, double from, double to, double bevel,
                                  const LoftOptions& options) {
    if (bevel <= 0) return Loft({RingAcross(axis, outline, from), RingAcross(axis, outline, to)}, options);
    const Outline inner = Inset(outline, bevel);
    // The chamfer's depth stops at half the length: from 0 to 0.1 with a bevel of 0.08, the step
    // is 0.05 and the two middle rings meet. Sign lets `to` lie below `from`. Inset has to keep
    // the number of points, since Skin pairs the rings point by point.
    const double step = Sign(to - from) * std::min(bevel, std::abs(to - from) / 2);
    return Loft({RingAcross(axis, inner, from), RingAcross(axis, outline, from + step),
                 RingAcross(axis, outline, to - step), RingAcross(axis, inner, to)},
                options);
}

}  // namespace fw
