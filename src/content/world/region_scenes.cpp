/*
 * Gathers all that a region needs into a list of chunk jobs, has them prepared, and returns a
 * builder that puts the result into a scene. One RegionExtent decides what is near enough, with a
 * different reach for each kind of thing. Jobs hold references to the plan of Europe but copies of
 * tiles, stretches and places, since those are gone once the lists are made. Border zones and
 * traffic are added by the builder itself, after the chunks.
 */
#include "content/world/region_scenes.h"

#include "content/traffic/traffic.h"
#include "content/world/chunk_scene.h"
#include "content/world/city_scenery.h"
#include "content/world/countryside.h"
#include "content/world/motorway_scenery.h"
#include "content/world/plots.h"
#include "content/world/region_extent.h"
#include "engine/render/renderer.h"
#include "game/layers.h"
#include "game/world/coin3d.h"
#include "game/world/load_new_map.h"
#include "game/world/regions.h"

namespace fw {
namespace {

constexpr double kHorizonSight = 4000;
constexpr double kSkylineSight = 2200;
constexpr Vec3 kBorderZoneSize{60, 20, 4};

using Jobs = std::vector<ChunkJob>;

void AddTowns(Jobs& jobs, const Europe& europe, const RegionExtent& extent) {
    // The ring lies this far inside the hedge; only the skyline shows of a city that comes no nearer.
    constexpr double kCitySight = RegionExtent::kSight / 2;
    for (const CityPlan* city : extent.CitiesWithin(kCitySight))
        jobs.emplace_back([&europe, city](Chunks& chunks) { BuildCity(chunks, europe, *city); });
    if (!IsDrawing()) return;
    // The wider reach takes in the near cities again: one at 100 m gets a job from both loops.
    for (const CityPlan* city : extent.CitiesWithin(kSkylineSight))
        jobs.emplace_back([&europe, city](Chunks& chunks) { BuildSkyline(chunks, europe, *city); });
}

void AddMotorways(Jobs& jobs, const Europe& europe, const RegionExtent& extent) {
    for (const RegionExtent::Stretch& stretch : extent.Stretches())
        jobs.emplace_back([stretch](Chunks& chunks) {
            BuildMotorway(chunks.Add(OnMap(stretch.road->centre.At(stretch.span.Middle()))), *stretch.road,
                          stretch.span);
        });
    for (const PortId id : {kLondonPort, kFrancePort}) {
        const Vec2 at = OnMap(europe.ports[id].frame.position);
        if (extent.DistanceTo(at) < RegionExtent::kSight)
            jobs.emplace_back([&europe, id, at](Chunks& chunks) { BuildPort(chunks.Add(at), europe.ports[id], id); });
    }
}

// Drawn or not, the same ground is solid: without a screen only the tiles that are never solid are left out.
void AddLand(Jobs& jobs, const Europe& europe, const RegionExtent& extent) {
    // Tiles are measured by their centres, so half a tile is added to catch those that reach into
    // sight with an edge.
    const double reach = RegionExtent::kSight + kLandTileSize / 2;
    // The grid is searched kMostWarp further out, because the test below uses the warped centre,
    // which may lie nearer than the plain one.
    for (const Vec2i& tile : extent.TilesAround(kLandTileSize, reach + kMostWarp))
        if (extent.DistanceTo(Warped((Vec2(tile) + 0.5) * kLandTileSize)) < reach &&
            (IsDrawing() || HasSolidGround(europe, tile)))
            jobs.emplace_back([&europe, tile](Chunks& chunks) { BuildLandTile(chunks, europe, tile); });
    if (!IsDrawing()) return;
    for (const Vec2i& tile : extent.TilesAround(kHorizonTileSize, kHorizonSight))
        if (extent.DistanceTo((Vec2(tile) + 0.5) * kHorizonTileSize) < kHorizonSight + kHorizonTileSize / 2)
            jobs.emplace_back([&europe, tile](Chunks& chunks) { BuildHorizonTile(chunks, europe, tile); });
}

void AddCoins(Jobs& jobs, const Europe& europe, const RegionExtent& extent) {
    const std::vector<Pose> places = CoinPlaces(europe);
    // The id is the index in the full list, before any coin is dropped for distance, so a coin
    // keeps its id whichever region places it.
    for (int id = 0; id < std::ssize(places); ++id)
        if (const Pose place = places[id]; extent.DistanceTo(OnMap(place.position)) < RegionExtent::kSight / 2)
            jobs.emplace_back([id, place](Chunks& chunks) {
                chunks.Add(OnMap(place.position)).Place("Props/coin", place, [id](Object& coin) {
                    coin.Require<Coin3D>().coin_id = id;
                });
            });
}

// Puts a trigger on each road that leads out of the region, 50 m past the border. With the border
// at 600, one region's zone is at 650 and its neighbour's at 550, so a truck arriving at 650 has
// 100 m to go before it meets the way back.
void AddBorders(const Europe& europe, int region) {
    for (const Road& road : europe.roads)
        for (const Side leaving : kBothSides) {
            const int next = road.EndAhead(leaving).region;
            // Skips roads that stay within the region, roads that don't touch it, and the
            // direction that leads in.
            if (next == region || road.EndAhead(static_cast<Side>(-leaving)).region != region) continue;
            Object& zone = NewObject("border", road.centre.PoseAt(road.Border() + leaving * kSwitchPastBorder));
            zone.SetLayer(kLayerZones);
            zone.Add<BoxCollider>(kBorderZoneSize).SetTrigger();
            auto& loader = zone.Add<LoadNewMap>();
            loader.current_map_name = RegionScene(region);
            loader.next_map_name = RegionScene(next);
        }
}

}  // namespace

SceneBuilder PrepareRegion(int region) {
    const Europe& europe = TheEurope();
    const RegionExtent extent(europe, region);
    Jobs jobs;
    AddTowns(jobs, europe, extent);
    AddMotorways(jobs, europe, extent);
    AddLand(jobs, europe, extent);
    AddCoins(jobs, europe, extent);
    // Both preparations run here, while the builder is being made, and not when it is called. What
    // needs the scene waits inside.
    return [&europe, region, build_chunks = PrepareChunks(jobs),
            build_traffic = PrepareTraffic(region, extent)](Scene& scene) {
        build_chunks(scene);
        AddBorders(europe, region);
        build_traffic(scene);
    };
}

}  // namespace fw
