// The coarse ground that the sky camera draws out to the horizon.
#include "content/world/countryside.h"
#include "content/world/plan/europe.h"

namespace fw {
namespace {

constexpr double kHalfTile = kHorizonTileSize / 2;
constexpr double kOnEdge = 1e-3;  // metres

struct Triangle {
    Vec3 corners[3];

    Vec3 Facing() const { return glm::cross(corners[1] - corners[0], corners[2] - corners[0]); }
    Vec3 Middle() const { return (corners[0] + corners[1] + corners[2]) / 3; }
};

std::string Where(const Vec3& at) { return fmt::format(" at {:.0f},{:.1f},{:.0f}", at.x, at.y, at.z); }

std::vector<Triangle> TrianglesOf(const MeshData& mesh) {
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Triangle& triangle = triangles.emplace_back();
        for (int corner = 0; corner < 3; ++corner)
            triangle.corners[corner] = Vec3(mesh.vertices[mesh.indices[i + corner]].position);
    }
    return triangles;
}

// An edge of the tile, seen from outside: `along` runs across it, and the places are relative to the tile's middle.
struct Edge {
    int axis;     // 0 for x, 2 for z
    double side;  // -1 or 1

    bool Holds(const Vec3& at) const { return std::abs(at[axis] - side * kHalfTile) < kOnEdge; }
    double Along(const Vec3& at) const { return at[2 - axis]; }
};

// How high a mesh reaches along an edge, as its highest or lowest vertex at each place there.
std::map<double, double> Profile(const MeshData& mesh, const Edge& edge, bool lowest) {
    std::map<double, double> heights;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 at(vertex.position);
        if (!edge.Holds(at)) continue;
        const auto [place, is_new] = heights.try_emplace(edge.Along(at), at.y);
        if (!is_new) place->second = lowest ? std::min(place->second, at.y) : std::max(place->second, at.y);
    }
    return heights;
}

double HeightAt(const std::map<double, double>& profile, double along) {
    const auto above = profile.lower_bound(along);
    if (above->first == along || above == profile.begin()) return above->second;
    const auto below = std::prev(above);
    return Lerp(below->second, above->second, (along - below->first) / (above->first - below->first));
}

// A coarse tile may lie beside a fine one. Its skirts must reach below the fine tile's edge wherever the coarse
// edge runs higher, or the sky shows through the crack; and they must face out of the tile, or they are culled.
TEST(Horizon, ACoarseTileHangsSkirtsBelowTheFineGroundAlongEachEdge) {
    // Over the Alps, where the ground between two coarse corners strays furthest from a straight line.
    for (const Vec2i& tile : {Vec2i{-2, -2}, Vec2i{-1, -2}, Vec2i{0, -2}, Vec2i{1, -2}}) {
        SCOPED_TRACE(fmt::format("tile {},{}", tile.x, tile.y));
        Chunks chunks(true);
        BuildHorizonTile(chunks, TheEurope(), tile);
        const Chunk& chunk = chunks.all.at(0);
        EXPECT_LT(chunk.far_horizon.data.indices.size(), chunk.horizon.data.indices.size() / 3);

        for (const Edge& edge : {Edge{0, -1}, Edge{0, 1}, Edge{2, -1}, Edge{2, 1}}) {
            const std::map<double, double> fine = Profile(chunk.horizon.data, edge, false);
            const std::map<double, double> top = Profile(chunk.far_horizon.data, edge, false);
            const std::map<double, double> skirt = Profile(chunk.far_horizon.data, edge, true);
            ASSERT_GT(fine.size(), top.size());
            for (const auto& [along, height] : top) EXPECT_NEAR(HeightAt(fine, along), height, kOnEdge) << along;
            for (const auto& [along, height] : fine) EXPECT_LE(HeightAt(skirt, along), height) << along;
        }

        for (const Triangle& triangle : TrianglesOf(chunk.far_horizon.data)) {
            const Vec3 facing = Normalized(triangle.Facing());
            if (std::abs(facing.y) > 0.01) {
                EXPECT_GT(facing.y, 0) << "the ground faces down" << Where(triangle.Middle());
                continue;
            }
            EXPECT_GT(glm::dot(OnMap(facing), OnMap(triangle.Middle())), 0)
                << "a skirt faces into the tile" << Where(triangle.Middle());
        }
    }
}

}  // namespace
}  // namespace fw
