/*
 * Builds one square tile of distant land at two levels of detail. Heights are sampled once into a
 * grid, raised where woods stand, and both the fine and the coarse mesh take their corners,
 * normals and colours from it. Rock is then cut into faces of its own, and last the coarse mesh
 * gets skirts round its edge.
 */
#include "content/world/countryside.h"
#include "content/world/height_grid.h"
#include "content/world/land_cover.h"
#include "content/world/palette.h"
#include "content/world/plan/noise.h"

namespace fw {
namespace {

constexpr int kCells = 30;
constexpr double kCellSize = kHorizonTileSize / kCells;
constexpr double kCanopyHeight = 13;
constexpr double kCanopyFromRoad = 480;  // nearer than this, the woods have their trees
constexpr Color kCanopy = Color::Hex(0x3c5a30);
constexpr int kPatchSeed = 61;
constexpr int kFarStep = 2;    // corners of the fine grid between those of the coarse one
constexpr double kSkirt = 40;  // metres down from the coarse ground's edge, over the cracks beside a finer tile
// Otherwise the coarse grid would stop short of the tile's far edge, and its corner count, 30 / 2
// + 1 = 16 a side, would no longer fit.
static_assert(kCells % kFarStep == 0);

bool HasCanopy(const Terrain& terrain, const Vec3& at) {
    return at.y > 0 && at.y < kTreeLine && IsWooded(terrain, OnMap(at));
}

Color ColorOf(const Terrain& terrain, const Vec3& at, const Vec3& normal) {
    if (at.y <= kSeaLevel) return palette::kWater.Shaded(1.25);
    if (HasCanopy(terrain, at)) return Lerp(kCanopy, palette::kSnow, 0.35 * palette::Winter(at.z));
    // Seeded by the place in the world, so corners in one square two cells wide start the same
    // random sequence, and adjoining tiles agree on their shared edge.
    Random random = RandomAt(Vec2i(glm::floor(OnMap(at) / (2 * kCellSize))), kPatchSeed);
    const Color grass = palette::GrassAt(at.z);
    const bool is_farmed = normal.y > 0.95 && at.y < kTreeLine / 2 && random.Chance(0.6);
    return Weathered(is_farmed ? Lerp(grass, CropColor(OnMap(at), random), 0.7) : grass, at, normal);
}

}  // namespace

void BuildHorizonTile(Chunks& chunks, const Europe& europe, const Vec2i& tile) {
    const Terrain& terrain = europe.terrain;
    const HeightGrid grid(kCells, [&](const Vec2i& corner) {
        // Adding in whole corners before scaling gives neighbours identical places: corner 30 of
        // tile 0 and corner 0 of tile 1 are both 30. The outer ring likewise falls on the
        // neighbour's corners, so normals match too.
        const Vec2 place = Vec2(tile * kCells + corner) * kCellSize;
        Vec3 at = AtHeight(place, std::max(kSeaLevel, terrain.Height(place, kCellSize)));
        if (HasCanopy(terrain, at) && terrain.NearestRoad(place).distance > kCanopyFromRoad) at.y += kCanopyHeight;
        return at;
    });
    Chunk& chunk = chunks.Add((Vec2(tile) + 0.5) * kHorizonTileSize);
    const auto add_corner = [&](GroundMesh& mesh, const Vec2i& corner, double lowered = 0) {
        const Vec3 normal = grid.Normal(corner);
        // The colour is taken at the corner's own height even when the vertex is lowered, so a
        // skirt continues the colours of the edge above it.
        return mesh.AddVertex(grid[corner] - kUp * lowered, ColorOf(terrain, grid[corner], normal), normal);
    };
    const auto add_grid = [&](GroundMesh& mesh, int step) {
        const std::uint32_t first = mesh.data.vertices.size();
        for (int y = 0; y <= kCells; y += step)
            for (int x = 0; x <= kCells; x += step) add_corner(mesh, {x, y});
        mesh.JoinRows(first, kCells / step + 1, kCells / step + 1);
    };
    add_grid(chunk.horizon, 1);
    add_grid(chunk.far_horizon, kFarStep);
    // Comes before the skirts are added: they are vertical, so they would count as bare rock and
    // be recoloured.
    HewRocks(chunk.horizon);
    HewRocks(chunk.far_horizon);

    // Each edge's skirt runs so that it faces out of the tile.
    const struct {
        Vec2i from, step;
    } edges[] = {{{0, 0}, {kFarStep, 0}},
                 {{kCells, 0}, {0, kFarStep}},
                 {{kCells, kCells}, {-kFarStep, 0}},
                 {{0, kCells}, {0, -kFarStep}}};
    for (const auto& edge : edges) {
        const std::uint32_t first = chunk.far_horizon.data.vertices.size();
        // The lowered row comes first, so that JoinRows sees the skirt as rising and faces it
        // outwards.
        for (const double lowered : {kSkirt, 0.0})
            for (int i = 0; i <= kCells / kFarStep; ++i)
                add_corner(chunk.far_horizon, edge.from + i * edge.step, lowered);
        chunk.far_horizon.JoinRows(first, 2, kCells / kFarStep + 1);
    }
}

}  // namespace fw
