/*
 * Builds the countryside one tile at a time on a warped grid of 20 m cells. BuildLandTile adds a
 * chunk and hands it to a LandTile, whose constructor samples the heights and gathers the areas to
 * keep clear. Build then lays the ground, cuts the tile recursively into fields, gives each field
 * a use, and finishes with rocks and water. The random draws inside a tile come from one stream
 * seeded by the tile's coordinates, so a tile grows the same way each time, and a draw added,
 * dropped or moved changes what comes after it in that tile.
 */
#include "content/world/countryside.h"

#include "content/scenery/buildings.h"
#include "content/world/height_grid.h"
#include "content/world/land_cover.h"
#include "content/world/palette.h"
#include "content/world/plan/noise.h"
#include "content/world/road_surface.h"

namespace fw {
namespace {

constexpr int kCells = 12;
// 240 / 12 makes a cell 20 m wide. kCells must stay a multiple of the stride in Flood, or the
// water would stop short of the tile's far edge.
constexpr double kCellSize = kLandTileSize / kCells;
constexpr int kNarrowestField = 3;  // cells
constexpr double kWoodSpacing = 12.5;
constexpr double kHedgerowSpacing = 11;
constexpr double kRoadClearance = 8;  // from the asphalt to the nearest tree
constexpr double kVergeGrass = 20;    // from the centre line, within which nothing is sown
constexpr double kRampHalfWidth = 6;
constexpr double kFarmRadius = 30;
constexpr double kInSight = 380;  // of a road: nothing is built further off

// The values run on from 51, so a name inserted in the middle renumbers those after it and
// reshapes the land.
enum Seed { kWarpEastSeed = 51, kWarpNorthSeed, kTileSeed, kWindSeed, kVillageSeed };

enum class Use { kPasture, kCrop, kWood };

Vec2 MiddleOf(const Vec2i& tile) { return Warped((Vec2(tile) + 0.5) * kLandTileSize); }

// LandTile and HasSolidGround both ask this, so the tiles reported as solid are the ones that get
// soil. An unwarped tile's corner lies about 170 m from its middle, so a reach of 240 m also takes
// in tiles that the limits merely touch.
bool IsByCity(const CityPlan& city, const Vec2i& tile) {
    return city.limits.DistanceTo(MiddleOf(tile)) < kLandTileSize;
}

// The cells from `low` up to `high`.
struct Field {
    Vec2i low;
    Vec2i high;

    Vec2i Size() const { return high - low; }
    Vec2 Middle() const { return Vec2(low + high) / 2; }
};

class LandTile {
public:
    LandTile(Chunk& chunk, const Europe& europe, const Vec2i& tile)
        : chunk_(chunk), europe_(europe), random_(RandomAt(tile, kTileSeed)), grid_(kCells, [&](const Vec2i& corner) {
              // The point is warped from its place in the whole grid, not in the tile: corner 12
              // of one tile and corner 0 of the next are the same point, so neighbouring tiles
              // meet without a gap.
              const Vec2 at = Warped(Vec2(tile * kCells + corner) * kCellSize);
              return AtHeight(at, europe.terrain.Height(at, kCellSize));
          }) {
        for (const CityPlan& city : europe.cities)
            if (IsByCity(city, tile)) kept_clear_.push_back(city.limits);
        // Must be read after the cities and before the ports, which would make the list non-empty
        // for tiles far from any city.
        is_by_city_ = !kept_clear_.empty();
        for (const Port& port : europe.ports) kept_clear_.push_back(port.Apron());
        for (const LevelCrossing& crossing : europe.graph.level_crossings)
            kept_clear_.push_back({crossing.centre, {crossing.track_half_length, 2}});
    }

    void Build() {
        // Only in a city can a truck get past the verge.
        if (is_by_city_) Cover(chunk_.soil, kWhole, kWhite);
        if (!chunk_.drawn) return;
        Divide(kWhole);
        HewRocks(chunk_.grass);
        Flood();
    }

private:
    static constexpr Field kWhole{{0, 0}, {kCells, kCells}};

    // Both ends are included, so a field of 12 by 12 cells visits 13 by 13 corners, row by row
    // with x running fastest. Cover and Sow rely on that order.
    template <typename Visit>
    static void ForCorners(const Field& field, Visit&& visit) {
        for (int y = field.low.y; y <= field.high.y; ++y)
            for (int x = field.low.x; x <= field.high.x; ++x) visit(Vec2i{x, y});
    }

    bool IsOpenCountry(const Vec2& at, double clearance) const {
        return std::ranges::none_of(kept_clear_, [&](const Footprint& f) { return f.DistanceTo(at) < clearance; });
    }

    // Dry, and clear of every road and town.
    bool HasRoom(const Vec3& at, double clearance) const {
        if (at.y < kSeaLevel + 3 || !IsOpenCountry(OnMap(at), clearance)) return false;
        const Terrain::NearRoad near = europe_.terrain.NearestRoad(OnMap(at));
        if (!near.road) return true;
        // Ramps spread wider than the road's own paving. A tree with a clearance of 8 is refused
        // within 14 m along the road of an overpass, as long as it is also within kOverpassReach
        // of the road.
        const auto is_on_ramp = [&](double along) {
            return std::abs(along - near.along) < clearance + kRampHalfWidth && near.distance < kOverpassReach;
        };
        if (std::ranges::any_of(near.road->overpasses, is_on_ramp)) return false;
        // The distance runs from the centre line, so the wider of the two paved sides is added
        // whichever side the point is on.
        return near.distance > clearance + std::max(PavedWidth(*near.road, near.along, kLeftSide),
                                                    PavedWidth(*near.road, near.along, kRightSide));
    }

    // Cuts across the longer side more often than not, the random factor letting a squarish field
    // go either way. The limit on area is drawn afresh at each step. A whole tile has 144 cells,
    // above any limit, so it is cut at least once; a side under 6 cells is never cut, as it can't
    // hold two fields of 3.
    void Divide(const Field& field) {
        const int axis = field.Size().x * random_.Real(0.6, 1.6) > field.Size().y ? 0 : 1;
        const bool is_small_enough = field.Size().x * field.Size().y < random_.Int(20, 80);
        if (is_small_enough || field.Size()[axis] < 2 * kNarrowestField) return Farm(field);
        Field first = field;
        Field second = field;
        first.high[axis] = second.low[axis] =
            random_.Int(field.low[axis] + kNarrowestField, field.high[axis] - kNarrowestField + 1);
        Divide(first);
        Divide(second);
    }

    // One corner that is low, steep or within a metre of a kept-clear area rules out crops for the
    // whole field. A normal's height is the cosine of the slope, so 0.93 allows about 21 degrees.
    // Woods are tested first and win over crops.
    Use ChooseUse(const Field& field) {
        bool is_arable = true;
        ForCorners(field, [&](const Vec2i& corner) {
            is_arable &= grid_[corner].y > kSeaLevel + 3 && grid_.Normal(corner).y > 0.93 &&
                         IsOpenCountry(OnMap(grid_[corner]), 1);
        });
        const Vec3 middle = grid_.Blend(field.Middle());
        if (IsOpenCountry(OnMap(middle), kCellSize) && IsWooded(europe_.terrain, OnMap(middle))) return Use::kWood;
        return is_arable && palette::Winter(middle.z) == 0 && random_.Chance(0.68) ? Use::kCrop : Use::kPasture;
    }

    void Farm(const Field& field) {
        const Vec3 middle = grid_.Blend(field.Middle());
        const Color grass = palette::GrassAt(middle.z);
        switch (ChooseUse(field)) {
            case Use::kWood: Cover(chunk_.grass, field, Lerp(palette::kWoodFloor, grass, 0.3)); return PlantWood(field);
            case Use::kCrop: Sow(field, CropColor(OnMap(middle), random_)); break;
            case Use::kPasture:
                Cover(chunk_.grass, field,
                      IsOpenCountry(OnMap(middle), kLandTileSize / 3) ? grass.Shaded(random_.Real(0.9, 1.1)) : grass);
                Settle(field);
                break;
        }
        // Only the two low sides are planted. A high side is a low side of the field or tile
        // beyond, so no boundary is planted twice.
        if (random_.Chance(0.4)) PlantHedgerow(field.low, {field.high.x, field.low.y});
        if (random_.Chance(0.4)) PlantHedgerow(field.low, {field.low.x, field.high.y});
    }

    // Appends the field's own vertices, so that neighbouring fields can differ sharply in colour
    // along a shared edge. Near a road the colour gives way to plain grass: none of it shows at 20
    // m, half at 22 m and all at 24 m.
    void Cover(GroundMesh& mesh, const Field& field, const Color& color) const {
        const std::uint32_t first = mesh.data.vertices.size();
        ForCorners(field, [&](const Vec2i& corner) {
            const Vec3 normal = grid_.Normal(corner);
            const Vec3& at = grid_[corner];
            const double from_road = europe_.terrain.NearestRoad(OnMap(at)).distance;
            const Color grown =
                Lerp(palette::GrassAt(at.z), color, InverseLerp(kVergeGrass, kVergeGrass + 4, from_road));
            mesh.AddVertex(at, Weathered(grown, at, normal), normal);
        });
        mesh.JoinRows(first, field.Size().y + 1, field.Size().x + 1);
    }

    // The rows run the long way.
    void Sow(const Field& field, const Color& color) {
        // Taken before Cover appends, so that it points at the field's first vertex; the loop
        // below then meets the vertices in the order in which they were added.
        std::size_t vertex = chunk_.crops.data.vertices.size();
        Cover(chunk_.crops, field, color);
        ForCorners(field, [&](const Vec2i& corner) {
            const Vec2 uv = Vec2(corner) * kCellSize / GroundMesh::kTextureSize;
            // The texture's stripes follow its second coordinate, so swapping the two turns them
            // along x in a field that is wider than it is deep.
            chunk_.crops.data.vertices[vertex++].uv = field.Size().x > field.Size().y ? Vec2{uv.y, uv.x} : uv;
        });
    }

    // The position is in cells of this tile. Without a kind, one is chosen to suit the place, and
    // only once the place has passed, so a refused tree makes no draw here.
    void TryToPlant(const Vec2& in_cells, std::optional<TreeKind> kind, double size) {
        const Vec3 at = grid_.Blend(in_cells);
        if (at.y < kTreeLine && HasRoom(at, kRoadClearance))
            chunk_.Plant(kind.value_or(TreeFor(at, random_)), at - kUp * 0.3, size);
    }

    // Far from the road a few large trees do the work of many.
    void PlantWood(const Field& field) {
        const double from_road = europe_.terrain.NearestRoad(OnMap(grid_.Blend(field.Middle()))).distance;
        const double size = Lerp(1.15, 1.9, InverseLerp(80, 420, from_road));
        // Spacing grows with size, and dividing by the cell size turns metres into cells. At size
        // 1.15 the step is 0.625 cells, giving 100 tries in a field of 6 by 6; at 1.9 it is about
        // 1.03, giving 36.
        const double step = kWoodSpacing * size / 1.15 / kCellSize;
        for (double y = field.low.y + step / 2; y < field.high.y; y += step)
            for (double x = field.low.x + step / 2; x < field.high.x; x += step)
                TryToPlant({x + step * random_.Real(-0.4, 0.4), y + step * random_.Real(-0.4, 0.4)}, {}, size);
    }

    // Grows in pieces one cell long, each tested by itself, so a hedge breaks off at a road and
    // goes on beyond it. Both ends are sunk a little to keep the foot in the ground.
    void GrowHedge(const Vec2& from, const Vec2& to) {
        const double cells = glm::distance(from, to);
        for (int i = 0; i < cells; ++i) {
            const Vec3 start = grid_.Blend(Lerp(from, to, i / cells));
            const Vec3 end = grid_.Blend(Lerp(from, to, (i + 1) / cells));
            const bool is_in_sight = europe_.terrain.NearestRoad(OnMap(start)).distance < kInSight / 2;
            if (is_in_sight && HasRoom(start, kRoadClearance) && HasRoom(end, kRoadClearance))
                AddHedge(chunk_.structures, start - kUp * 0.2, end - kUp * 0.2);
        }
    }

    void PlantHedgerow(const Vec2& from, const Vec2& to) {
        if (random_.Chance(0.5) && palette::Winter(grid_.Blend(from).z) == 0) GrowHedge(from, to);
        const bool is_avenue = random_.Chance(0.22) && palette::Winter(grid_.Blend(from).z) == 0;
        const TreeKind slender =
            random_.Chance(palette::South(grid_.Blend(from).z)) ? TreeKind::kCypress : TreeKind::kPoplar;
        // Rounded down: a side of 3 cells is 60 m and gets 5 trees, 12 m apart. The half added
        // below keeps the first and last 6 m from the ends, clear of the rows that meet there.
        const int trees = static_cast<int>(glm::distance(from, to) * kCellSize / kHedgerowSpacing);
        for (int i = 0; i < trees; ++i) {
            const Vec2 at = Lerp(from, to, (i + 0.5) / trees);
            if (is_avenue)
                TryToPlant(at, slender, 1);
            else if (random_.Chance(0.7))
                TryToPlant(at, {}, random_.Real(0.6, 1.15));
        }
    }

    // Houses in the manner of the nearest city, each in its own cell and turned a little.
    void BuildVillage(const Field& field) {
        constexpr double kHouseClearance = 22;
        constexpr double kFooting = 0.6;
        const Vec2 middle = OnMap(grid_.Blend(field.Middle()));
        const CityPlan& city = *std::ranges::min_element(
            europe_.cities, {}, [&](const CityPlan& c) { return glm::distance(c.at, middle); });
        // Taking 1 off the high end makes this a walk over cells instead of corners, since
        // ForCorners includes its last row and column.
        ForCorners({field.low, field.high - 1}, [&](const Vec2i& cell) {
            const Vec2 in_cells = Vec2(cell) + Vec2{random_.Real(0.35, 0.65), random_.Real(0.35, 0.65)};
            const Vec3 at = grid_.Blend(in_cells);
            // A cell may be steeper than the middle of the field that Settle tested, so each house
            // checks its own ground. Half of the cells without a house try for a small tree
            // instead.
            if (!random_.Chance(0.5) || grid_.Normal(cell).y < 0.985 || !HasRoom(at, kHouseClearance)) {
                if (random_.Chance(0.5)) TryToPlant(in_cells, {}, 0.8);
                return;
            }
            const BuildingPlan house{city.id,           random_.Real(9, 13), 8,
                                     random_.Int(1, 3), random_.Bits(),      at.z > palette::kWinterLine};
            const auto turned =
                chunk_.structures.At(at - kUp * kFooting, 90 * random_.Int(0, 4) + random_.Real(-12, 12));
            chunk_.structures.Move(-kForward * house.depth / 2);
            AddBuilding(chunk_.structures, house);
        });
    }

    // A pasture may hold a village, a farm, a wind turbine or a lone tree.
    void Settle(const Field& field) {
        const Vec3 middle = grid_.Blend(field.Middle());
        if (!HasRoom(middle, kFarmRadius) || europe_.terrain.NearestRoad(OnMap(middle)).distance > kInSight) return;
        const bool is_level = grid_.Normal(Vec2i(field.Middle())).y > 0.998;
        // The cases are tried in order, and the tree takes what is left. Noise, unlike a draw,
        // varies smoothly over the map, so villages and turbines gather in patches that cross
        // field and tile borders. Converting the middle to whole cells rounds it down to a corner.
        if (Noise(OnMap(middle), 260, kVillageSeed) > 0.45 && grid_.Normal(Vec2i(field.Middle())).y > 0.98)
            BuildVillage(field);
        else if (is_level && random_.Chance(0.3))
            chunk_.Place("Props/farm", {middle, Yaw(random_.Real(0, 360))});
        else if (Noise(OnMap(middle), 1500, kWindSeed) > 0.3 && HasRoom(middle, 2 * kFarmRadius) && random_.Chance(0.5))
            chunk_.Place("Props/turbine", {middle - kUp * 0.5, Yaw(60)});
        else
            TryToPlant(field.Middle(), {}, 1.4);
    }

    void Flood() {
        bool is_wet = false;
        ForCorners(kWhole, [&](const Vec2i& corner) { is_wet |= grid_[corner].y < kSeaLevel; });
        if (!is_wet) return;
        constexpr int kStride = 3;
        // Every third corner is enough for a flat sheet: 0, 3, 6, 9 and 12, so 5 by 5 vertices.
        // The sheet spans the whole tile, and the land above sea level hides the rest of it.
        for (int y = 0; y <= kCells; y += kStride)
            for (int x = 0; x <= kCells; x += kStride)
                chunk_.water.AddVertex(AtHeight(OnMap(grid_[{x, y}]), kSeaLevel), kWhite);
        // Joining from vertex 0 requires that the chunk held no water before.
        chunk_.water.JoinRows(0, kCells / kStride + 1, kCells / kStride + 1);
    }

    Chunk& chunk_;
    const Europe& europe_;
    Random random_;
    HeightGrid grid_;
    std::vector<Footprint> kept_clear_;
    bool is_by_city_ = false;
};

}  // namespace

Vec2 Warped(const Vec2& on_grid) {
    constexpr double kWavelength = 1300;
    // Each axis shifts by up to 170 / sqrt(2), about 120 m, so that both at their full shift
    // together make the promised 170.
    return on_grid + Vec2{Noise(on_grid, kWavelength, kWarpEastSeed), Noise(on_grid, kWavelength, kWarpNorthSeed)} *
                         (kMostWarp / std::numbers::sqrt2);
}

void BuildLandTile(Chunks& chunks, const Europe& europe, const Vec2i& tile) {
    LandTile(chunks.Add(MiddleOf(tile)), europe, tile).Build();
}

bool HasSolidGround(const Europe& europe, const Vec2i& tile) {
    return std::ranges::any_of(europe.cities, [&](const CityPlan& city) { return IsByCity(city, tile); });
}

}  // namespace fw
