// What a region can do without.
#include "content/scenery/street_furniture.h"
#include "content/world/chunk_scene.h"
#include "content/world/city_lots.h"
#include "content/world/motorway_scenery.h"
#include "content/world/palette.h"
#include "content/world/plan/noise.h"
#include "content/world/plan/yard_layout.h"
#include "content/world/region_extent.h"
#include "content/world/region_scenes.h"
#include "content/world/road_surface.h"

namespace fw {
namespace {

// Puts the middle of a parked car 0.85 m inside the edge of the asphalt: in the carriageway, close
// to the kerb, and off the pavement, which begins at that edge.
constexpr double kParkingOffset = kStreetSection.edge - 0.85;
constexpr double kNoParking = 34;  // from a junction, where trailers are still swinging in
constexpr double kParkingSpace = 6.2;

// Seeds by place and nothing else, so rebuilding a region brings back the same cars, bushes and
// billboards. The place is cut to whole units: two spots within the same unit get the same
// sequence.
Random RandomBy(const Vec3& place) { return RandomAt(Vec2i(OnMap(place)), 0); }

// Tries a bay every 6.2 m and fills about four in ten. A street of 100 m has bays at 34, 40.2,
// 46.4, 52.6, 58.8 and 65; one of 68 m or less has none.
void ParkCars(Chunk& chunk, const Road& street, Side side, Random& random) {
    for (double along = kNoParking; along < street.Length() - kNoParking; along += kParkingSpace) {
        if (!random.Chance(0.4)) continue;
        chunk.ParkCar(street.PoseAt(along, side, kParkingOffset));
    }
}

void AddSeats(Chunk& chunk, const CityPlan& city, const Road& street, Side side) {
    const auto facing_street = [&](double share) {
        return Turned(street.PoseAt(street.Length() * share, side, kBuildingLine + 1), 90) * Pose{kUp * kKerbHeight};
    };
    // The middle of the street answers for this whole side: it gets three benches and a shelter,
    // or nothing.
    if (!IsInPark(city, OnMap(facing_street(0.5).position))) return;
    // The shelter stops a truck whether or not it is drawn.
    const Pose shelter = facing_street(0.66);
    chunk.AddWalls({shelter, OnMap(kBusShelterSize) / 2}, kBusShelterSize.y);
    if (!chunk.drawn) return;
    // These shares keep clear of the shelter at 0.66: on a street of 100 m the benches stand at
    // 20, 35 and 80 m.
    for (const double share : {0.2, 0.35, 0.8}) {
        const auto at = chunk.furniture.At(facing_street(share));
        AddBench(chunk.furniture);
    }
    const auto at = chunk.furniture.At(shelter);
    AddBusShelter(chunk.furniture);
}

// Flower beds before a clipped hedge, which leaves a gap for the park's path.
void BorderPark(Chunk& chunk, const CityPlan& city, const Road& street, Side side, Random& random) {
    constexpr double kPiece = 14, kBedOffset = kBuildingLine + 4, kHedgeOffset = kBuildingLine + 6.5;
    constexpr double kSunk = 0.6;  // a field's hedge, cut lower
    if (palette::Winter(city.at.y) > 0) return;
    // Each piece is centred on `along` and reaches 7 m both ways, so the loop stops half a piece
    // before the end. On 100 m the centres run from 7 to 91 and the last hedge ends at 98.
    for (double along = kPiece / 2; along < street.Length() - kPiece / 2; along += kPiece) {
        const Pose hedge = street.PoseAt(along, side, kHedgeOffset);
        // Judged by the middle of the piece alone. The whole piece is left out, bed and hedge
        // together, if that point is outside the park or on its path.
        if (!IsInPark(city, OnMap(hedge.position)) || IsOnParkPath(city, OnMap(hedge.position), kPiece)) continue;
        AddHedge(chunk.buildings, hedge * Vec3{0, -kSunk, -kPiece / 2}, hedge * Vec3{0, -kSunk, kPiece / 2});
        const auto at =
            chunk.furniture.At(Turned(street.PoseAt(along, side, kBedOffset), 90) * Pose{kUp * kKerbHeight});
        AddFlowerBed(chunk.furniture, random.Bits());
    }
}

// The staff's cars, nose to the front fence.
void ParkStaffCars(Chunk& chunk, const Pose& frame, Random& random) {
    // `frame` lies on the road's centre line, so x counts outwards from there and z along the
    // road. Stalls every 3 m from -13.5 to 13.5 make ten.
    constexpr double kRowX = kBuildingLine + 4.5;
    constexpr double kStall = 3;
    constexpr double kRowHalfLength = 13.5;
    for (double z = -kRowHalfLength; z <= kRowHalfLength; z += kStall)
        if (random.Chance(0.6)) chunk.ParkCar(Turned(Moved(frame, kRowX, z), -90));
}

// Builds one street into one chunk at its middle. All the steps share one generator, so their
// order matters: what is placed with or without a screen draws its numbers first, and the beds,
// which need a screen, come last. A draw made above the `drawn` test under a condition on drawing
// would move the cars.
void DetailStreet(Chunks& chunks, const CityPlan& city, const Road& street) {
    const Vec3 middle = street.centre.At(street.Length() / 2);
    Chunk& chunk = chunks.Add(OnMap(middle));
    Random random = RandomBy(middle);
    for (const Plot& plot : street.plots)
        if (plot.kind == SiteKind::kYard) ParkStaffCars(chunk, street.PoseAt(plot.along, plot.side, 0), random);
    // Kerbside cars go on one side, picked at random, and not at all on a street with plots.
    if (street.plots.empty()) ParkCars(chunk, street, random.Pick(kBothSides), random);
    for (const Side side : kBothSides) AddSeats(chunk, city, street, side);
    if (!chunk.drawn) return;
    for (const Side side : kBothSides) BorderPark(chunk, city, street, side, random);
}

void DetailMotorway(Chunks& chunks, const Road& road, const Span& stretch) {
    constexpr double kPostSpacing = 50;
    constexpr double kBushSpacing = 13;
    const Terrain& terrain = TheEurope().terrain;
    Chunk& chunk = chunks.Add(OnMap(road.centre.At(stretch.Middle())));
    Random random = RandomBy(chunk.origin);
    // Posts, bushes and billboards all need a dual carriageway with ground beside it, so bridges
    // and single stretches are passed over.
    const auto is_open = [&](double along) { return road.IsDual(along) && !IsOnBridge(road, along); };
    // Steps out past the asphalt, any lay-by included, and past the rail. The pose comes with the
    // road's height, so it is then set down on the terrain.
    const auto on_grass = [&](double along, Side side, double beyond_rail) {
        Pose pose = road.PoseAt(along, side, PavedWidth(road, along, side) + kRailSetback + beyond_rail);
        pose.position.y = terrain.Height(OnMap(pose.position), kPostSpacing / 2);
        return pose;
    };
    for (const Side side : kBothSides) {
        // Stops 25 m short because the next stretch starts with a post of its own. A stretch of
        // 260 m has posts at 0, 50, 100, 150 and 200; one at 250 would crowd the one at 260.
        for (double along = stretch.from; along < stretch.to - kPostSpacing / 2; along += kPostSpacing) {
            if (!is_open(along)) continue;
            const auto at = chunk.furniture.At(road.PoseAt(along, side, PavedWidth(road, along, side) + 0.7));
            AddMarkerPost(chunk.furniture);
        }
        // Bushes thin out with the cold: where Winter gives 0.5 the chance falls from 0.4 to 0.2,
        // and where it gives 1 none grow.
        for (double along = stretch.from; along < stretch.to; along += kBushSpacing)
            if (is_open(along) && random.Chance(0.4 * (1 - palette::Winter(chunk.origin.z))))
                chunk.Plant(TreeKind::kBush, on_grass(along, side, random.Real(3, 8)).position, random.Real(0.8, 1.5));
        // At most one billboard for each side of a stretch, at its middle.
        if (!is_open(stretch.Middle()) || !random.Chance(0.13)) continue;
        const auto at = chunk.buildings.At(Turned(on_grass(stretch.Middle(), side, 8), 15));
        AddBillboard(chunk.buildings, random.Bits());
    }
}

// On the forecourt between the gates, where no lane runs.
void ClutterYard(Chunk& chunk, const Pose& frame) {
    constexpr double kFencePiece = 3;
    constexpr double kForecourtX = 30;
    // Five fence pieces, 3 m apart, from 6 m before to 6 m past half of kWarehouseZ.
    for (int piece = -2; piece <= 2; ++piece)
        chunk.Place("Props/fence",
                    Turned(Moved(frame, kForecourtX, piece * kFencePiece + yard_layout::kWarehouseZ / 2), 90));
    for (const double z : {-8.0, 0.0}) chunk.Place("Props/falling_object", Moved(frame, kForecourtX + 4, z));
}

// The birds and the clutter of all the city's yards go into a single chunk at its centre, however
// far out a yard lies.
void EnlivenCity(Chunks& chunks, const Europe& europe, const CityPlan& city) {
    Chunk& chunk = chunks.Add(city.at);
    chunk.Place("Props/birds", city.landmark);
    for (const int id : city.streets)
        for (const Plot& plot : europe.roads[id].plots)
            if (plot.kind == SiteKind::kYard) ClutterYard(chunk, europe.roads[id].PoseAt(plot.along, plot.side, 0));
}

// A power line marches beside some of the motorways.
void AddPylon(Chunks& chunks, const Road& road, const Span& stretch) {
    constexpr double kOffset = 75;
    const Terrain& terrain = TheEurope().terrain;
    Pose foot = road.PoseAt(stretch.Middle(), kRightSide, kOffset);
    // The foot takes the terrain's height instead of the road's, and sinks half a metre so that it
    // doesn't hover on a slope.
    foot.position.y = terrain.Height(OnMap(foot.position), kOffset / 4) - 0.5;
    // Seeded by the start of the road, not by the stretch, so all the stretches of a road agree:
    // either the line follows it or there is none.
    const bool has_line = RandomBy(road.centre.Start()).Chance(0.45);
    if (has_line && road.dual.Contains(stretch.from) && road.dual.Contains(stretch.to) && foot.position.y > -1)
        chunks.Add(OnMap(foot.position)).Place("Props/pylon", foot);
}

}  // namespace

SceneBuilder PrepareStreetDetail(int region) {
    const Europe& europe = TheEurope();
    std::vector<ChunkJob> jobs;
    for (const CityPlan& city : europe.cities)
        for (const int street : city.streets)
            if (city.region == region)
                jobs.emplace_back([&, street](Chunks& chunks) { DetailStreet(chunks, city, europe.roads[street]); });
    // Streets come from the region's own cities, but motorways from whatever is in sight, across a
    // border too. The stretch is copied into its job because the list ends with this loop.
    for (const RegionExtent::Stretch& stretch : RegionExtent(europe, region).Stretches())
        jobs.emplace_back([stretch](Chunks& chunks) {
            if (chunks.drawn) DetailMotorway(chunks, *stretch.road, stretch.span);
        });
    return PrepareChunks(jobs);
}

SceneBuilder PrepareLivingDetail(int region) {
    const Europe& europe = TheEurope();
    std::vector<ChunkJob> jobs;
    for (const CityPlan& city : europe.cities)
        if (city.region == region) jobs.emplace_back([&](Chunks& chunks) { EnlivenCity(chunks, europe, city); });
    for (const RegionExtent::Stretch& stretch : RegionExtent(europe, region).Stretches())
        jobs.emplace_back([stretch](Chunks& chunks) {
            // Pylons are skipped without a screen, while the birds and the clutter above are
            // placed either way.
            if (chunks.drawn) AddPylon(chunks, *stretch.road, stretch.span);
        });
    return PrepareChunks(jobs);
}

}  // namespace fw
