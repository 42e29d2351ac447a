/*
 * Assembles a city from its plan: the lots are parcelled out first, then junctions, tram rails and
 * each frontage are built, and towers, greens and the landmark follow. Wide ground surfaces go to
 * nine district chunks, what lines a road to a chunk of that road's own, and the rest to one
 * ground chunk. The footprints of houses and plots are gathered on the way, because the greens
 * must keep clear of them. The skyline is made separately from the same lots, with simpler
 * buildings.
 */
#include "content/world/city_scenery.h"

#include "content/world/city_lots.h"
#include "content/world/plots.h"
#include "content/world/road_surface.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"

namespace fw {
namespace {

constexpr double kBuildingWallHeight = 12;
constexpr double kLampOffset = kStreetSection.edge + 0.9;
constexpr double kTreeOffset = kStreetSection.edge + 1.2;

// Paving is seen from far off, so it comes in fewer and larger chunks than the buildings: three by three.
class Districts {
public:
    // Pointers to the chunks are kept while the city adds more of them, so adding must leave
    // earlier chunks where they are.
    Districts(Chunks& chunks, const CityPlan& city) : city_(city) {
        for (Chunk*& district : districts_) district = &chunks.Add(city.at);
    }

    Chunk& At(const Vec2& place) const {
        const Vec2 share = (place - city_.at) / city_.limits.half_size;
        // Gives 0, 1 or 2 along one axis, the middle being three tenths of the half size to either
        // side. A place at shares of 0.5 across and 0 along falls in column 2 of row 1, which is
        // district 5.
        const auto third = [](double x) { return (x > -kMiddleShare) + (x > kMiddleShare); };
        return *districts_[third(share.y) * 3 + third(share.x)];
    }

private:
    static constexpr double kMiddleShare = 0.3;

    const CityPlan& city_;
    std::array<Chunk*, 9> districts_{};
};

// Lamps take turns on the two sides, with trees opposite them.
void FurnishStreet(Chunk& chunk, const Road& street, const CityStyle& style) {
    constexpr double kSpacing = 21;
    constexpr double kStreetTreeSize = 0.62;
    // Rounded down, so the spacing is never below 21: a street of 100 gets four gaps of 25, with
    // the first lamp at 12.5. A street shorter than 21 gets nothing.
    const int gaps = static_cast<int>(street.Length() / kSpacing);
    for (int i = 0; i < gaps; ++i) {
        const double along = street.Length() * (i + 0.5) / gaps;
        for (const Side side : kBothSides) {
            if (street.PlotAt(along, side)) continue;
            // Even gaps have their lamp on the right and odd ones on the left. The other side gets
            // a tree, except in the first and last gap, next to the junctions.
            if ((i % 2 == 0) == (side == kRightSide))
                chunk.AddLamp(street.PoseAt(along, side, kLampOffset));
            else if (i > 0 && i + 1 < gaps)
                chunk.PlantSolid(style.street_tree, street.PoseAt(along, side, kTreeOffset).position, kStreetTreeSize);
        }
    }
}

void AddLots(Chunk& chunk, const std::vector<Lot>& lots, int street) {
    for (const Lot& lot : lots) {
        if (lot.street != street) continue;
        // Walls are needed even when nothing is drawn, so they come before that test.
        chunk.AddWalls(lot.Ground(), kBuildingWallHeight);
        if (!chunk.drawn) continue;
        const auto at = chunk.buildings.At(lot.front);
        AddBuilding(chunk.buildings, lot.building);
    }
}

// The sky camera draws a second copy, so that a landmark is seen from far down the motorway.
void ShowOnHorizon(Object& landmark) {
    for (const MeshRenderer* part : ShownRenderers(landmark)) {
        // A child of the part itself, so that the copy follows its pose. It uses the same mesh and
        // materials.
        Object& copy = part->Owner().AddChild("far");
        copy.SetLayer(kLayerHorizon);
        copy.Add<MeshRenderer>(part->mesh, part->materials);
    }
}

}  // namespace

void BuildCity(Chunks& chunks, const Europe& europe, const CityPlan& city) {
    const CityStyle style = StyleOf(city);
    const std::vector<Lot> lots = ParcelOut(europe, city);
    std::vector<Footprint> built;
    for (const Lot& lot : lots) built.push_back(lot.Ground());

    Chunk& ground = chunks.Add(city.at);
    Districts districts(chunks, city);
    for (const int id : city.nodes) {
        const Node& node = europe.nodes[id];
        PaveJunction(districts.At(node.at), node);
        PaintJunction(districts.At(node.at), node);
    }
    for (const TramLine& line : europe.graph.tram_lines)
        if (line.city == city.id) LayRails(ground, line.path, 1.5 * kPaintLift);
    for (const Frontage& frontage : FrontagesOf(europe, city)) {
        const Road& road = europe.roads[frontage.road];
        const Vec2 middle = OnMap(road.centre.At(frontage.span.Middle()));
        Chunk& chunk = chunks.Add(middle);
        AddLots(chunk, lots, frontage.road);
        for (const Side side : kBothSides)
            if (!road.is_motorway || (side == kLeftSide) == (frontage.span.from == 0))
                SignJunction(chunk, europe, road, side);
        // For a motorway only the houses and signs are made here, not its surface or furniture.
        if (road.is_motorway) continue;
        PaveRoad(districts.At(middle), road, frontage.span);
        PaintRoad(districts.At(middle), road, frontage.span);
        FurnishStreet(chunk, road, style);
        for (const Plot& plot : road.plots) {
            BuildPlot(chunk, road, plot);
            built.push_back(road.FootprintOf(plot));
        }
    }
    // Towers belong to no street, so the loop over the frontages has passed them by.
    AddLots(ground, lots, kNoId);
    BuildGreens(ground, europe, city, built);
    ground.Place("Landmarks/" + city.name, city.landmark, ShowOnHorizon);
}

void BuildSkyline(Chunks& chunks, const Europe& europe, const CityPlan& city) {
    Chunk& chunk = chunks.Add(city.at);
    // Parcelling out again gives the same lots as in the city, so each distant building stands
    // where the near one does.
    for (const Lot& lot : ParcelOut(europe, city)) {
        const auto at = chunk.skyline.At(lot.front);
        AddDistantBuilding(chunk.skyline, lot.building);
    }
}

}  // namespace fw
