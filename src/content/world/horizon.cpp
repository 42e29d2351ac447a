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

bool HasCanopy(const Terrain& terrain, const Vec3& at) {
    return at.y > 0 && at.y < kTreeLine && IsWooded(terrain, OnMap(at));
}

Color ColorOf(const Terrain& terrain, const Vec3& at, const Vec3& normal) {
    if (at.y <= kSeaLevel) return palette::kWater.Shaded(1.25);
    if (HasCanopy(terrain, at)) return Lerp(kCanopy, palette::kSnow, 0.35 * palette::Winter(at.z));
    Random random = RandomAt(Vec2i(glm::floor(OnMap(at) / (2 * kCellSize))), kPatchSeed);
    const Color grass = palette::GrassAt(at.z);
    const bool is_farmed = normal.y > 0.95 && at.y < kTreeLine / 2 && random.Chance(0.6);
    return Weathered(is_farmed ? Lerp(grass, CropColor(OnMap(at), random), 0.7) : grass, at, normal);
}

}  // namespace

void BuildHorizonTile(Chunks& chunks, const Europe& europe, const Vec2i& tile) {
    const Terrain& terrain = europe.terrain;
    const HeightGrid grid(kCells, [&](const Vec2i& corner) {
        const Vec2 place = Vec2(tile * kCells + corner) * kCellSize;
        Vec3 at = AtHeight(place, std::max(kSeaLevel, terrain.Height(place, kCellSize)));
        if (HasCanopy(terrain, at) && terrain.NearestRoad(place).distance > kCanopyFromRoad) at.y += kCanopyHeight;
        return at;
    });
    GroundMesh& mesh = chunks.Add((Vec2(tile) + 0.5) * kHorizonTileSize).horizon;
    for (int y = 0; y <= kCells; ++y)
        for (int x = 0; x <= kCells; ++x) {
            const Vec3 normal = grid.Normal({x, y});
            mesh.AddVertex(grid[{x, y}], ColorOf(terrain, grid[{x, y}], normal), normal);
        }
    mesh.JoinRows(0, kCells + 1, kCells + 1);
    HewRocks(mesh);
}

}  // namespace fw
