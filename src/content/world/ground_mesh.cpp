/*
 * Turns places in the world into indexed triangles with colours and texture coordinates. Ribbon,
 * Line and Rectangle add their vertices as a grid, row by row, and leave the triangles to
 * JoinRows, while Patch triangulates a free outline. Each shape notes the vertex count before it
 * adds anything and counts its indices from there, so shapes can follow one another in the same
 * mesh.
 */
#include "content/world/ground_mesh.h"

#include "content/shapes/outline.h"

namespace fw {

std::uint32_t GroundMesh::AddVertex(const Vec3& at, const Color& color, const Vec3& normal) {
    // Taking off the origin's whole tiles keeps texture coordinates small far out, yet leaves the
    // pattern in place, since only full repeats are dropped. With the origin at 20 and a vertex at
    // 21, 21 / 8 - 2 gives 0.625.
    const Vec2 whole_tiles = glm::floor(OnMap(origin_) / kTextureSize);
    data.vertices.push_back({at - origin_, normal, OnMap(at) / kTextureSize - whole_tiles, Pack(color), {}});
    return data.vertices.size() - 1;
}

void GroundMesh::JoinRows(std::uint32_t first, std::size_t rows, std::size_t columns) {
    for (std::size_t row = 0; row + 1 < rows; ++row)
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t near = first + row * columns + column;
            const std::uint32_t far = near + columns;
            // Two dots in one place make a sharp change of colour, and need no face between them.
            const auto coincide = [&](std::uint32_t i) {
                return data.vertices[i].position == data.vertices[i + 1].position;
            };
            if (coincide(near) && coincide(far)) continue;
            // Near, far, far + 1 runs clockwise seen from above when rows go upwards and run to
            // the right; rows in the other order would face down.
            data.indices.insert(data.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
}

void GroundMesh::Ribbon(std::span<const Row> rows) {
    if (rows.size() < 2) return;
    const std::uint32_t first = data.vertices.size();
    for (const Row& row : rows)
        for (const Dot& dot : row) AddVertex(dot.at, dot.color);
    JoinRows(first, rows.size(), rows.front().size());
}

void GroundMesh::Line(const Path& path, double width, const Color& color, double lift) {
    const std::uint32_t first = data.vertices.size();
    for (std::size_t i = 0; i < path.Points().size(); ++i) {
        // The direction is flattened before it is normalized, so a climbing line keeps its full
        // width and lies level across.
        const Vec3 half = AtHeight(RightOf(Normalized(OnMap(path.DirectionAt(path.DistanceOf(i))))) * width / 2, 0);
        AddVertex(path.Points()[i] + kUp * lift - half, color);
        AddVertex(path.Points()[i] + kUp * lift + half, color);
    }
    JoinRows(first, path.Points().size(), 2);
}

void GroundMesh::Rectangle(const Pose& frame, const Vec2& low, const Vec2& high, const Color& color, double lift) {
    const std::uint32_t first = data.vertices.size();
    for (const double z : {low.y, high.y})
        for (const double x : {low.x, high.x}) AddVertex(frame * Vec3{x, lift, z}, color);
    JoinRows(first, 2, 2);
}

void GroundMesh::Patch(const std::vector<Vec3>& outline, const Color& color) {
    const std::uint32_t first = data.vertices.size();
    Outline flat;
    for (const Vec3& corner : outline) {
        // Drops a corner that repeats the previous one or closes the ring. The vertex is skipped
        // along with it, because Triangulate's indices must match the vertices added here.
        if (!flat.empty() &&
            (glm::distance(flat.back(), OnMap(corner)) < 0.01 || glm::distance(flat.front(), OnMap(corner)) < 0.01))
            continue;
        flat.push_back(OnMap(corner));
        AddVertex(corner, color);
    }
    std::vector<std::uint32_t> triangles = Triangulate(flat);
    // Reversing the whole list also reverses each triangle: 0 1 2 0 2 3 becomes 3 2 0 2 1 0.
    if (!IsClockwise(flat)) std::reverse(triangles.begin(), triangles.end());
    for (const std::uint32_t index : triangles) data.indices.push_back(first + index);
}

// Positions are copied as they are, so both meshes need the same origin.
void GroundMesh::Append(const GroundMesh& other) {
    const std::uint32_t first = data.vertices.size();
    data.vertices.insert(data.vertices.end(), other.data.vertices.begin(), other.data.vertices.end());
    for (const std::uint32_t index : other.data.indices) data.indices.push_back(first + index);
}

}  // namespace fw
