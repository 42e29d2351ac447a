/*
 * Turns everywhere a truck can be in a region into a cloud of points on the map, and measures all
 * distances from that cloud. The constructor samples the motorways up to where the region is left
 * and adds the nodes and corners of its cities. The queries then pick tiles, cities and pieces of
 * motorway by their distance from those points.
 */
#include "content/world/region_extent.h"

namespace fw {
namespace {

constexpr double kSampleSpacing = 120;
constexpr double kStretchLength = 260;

}  // namespace

RegionExtent::RegionExtent(const Europe& europe, int region) : europe_(europe) {
    for (const Road& road : europe.roads) {
        if (!road.is_motorway || (road.start.region != region && road.end.region != region)) continue;
        // With a border at 600 on a road of 1000 m, the region at its start owns 0 to 650 and the
        // other 550 to 1000.
        const Span own{road.start.region == region ? 0 : road.Border() - kSwitchPastBorder,
                       road.end.region == region ? road.Length() : road.Border() + kSwitchPastBorder};
        const double samples = std::ceil(own.Length() / kSampleSpacing);
        for (int i = 0; i <= samples; ++i)
            drivable_.push_back(OnMap(road.centre.At(Lerp(own.from, own.to, i / samples))));
    }
    for (const CityPlan& city : europe.cities) {
        if (city.region != region) continue;
        for (const int node : city.nodes) drivable_.push_back(europe.nodes[node].at);
        for (const Vec2& corner : city.limits.Corners()) drivable_.push_back(corner);
    }
    for (const Vec2& place : drivable_) bounds_.Include(AtHeight(place, 0));
}

double RegionExtent::DistanceTo(const Vec2& at) const {
    double least_squared = INFINITY;
    for (const Vec2& place : drivable_) least_squared = std::min(least_squared, glm::dot(place - at, place - at));
    return std::sqrt(least_squared);
}

std::vector<Vec2i> RegionExtent::TilesAround(double tile_size, double reach) const {
    // Covers the whole bounding box, so callers still have to test each tile with DistanceTo.
    // Flooring keeps negative places right: -80 with tiles of 100 gives -1, not 0.
    const Vec2i low(glm::floor((OnMap(bounds_.min) - reach) / tile_size));
    const Vec2i high(glm::floor((OnMap(bounds_.max) + reach) / tile_size));
    std::vector<Vec2i> tiles;
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) tiles.emplace_back(x, y);
    return tiles;
}

std::vector<const CityPlan*> RegionExtent::CitiesWithin(double reach) const {
    std::vector<const CityPlan*> cities;
    for (const CityPlan& city : europe_.cities)
        if (std::ranges::any_of(drivable_, [&](const Vec2& place) { return city.limits.DistanceTo(place) < reach; }))
            cities.push_back(&city);
    return cities;
}

std::vector<RegionExtent::Stretch> RegionExtent::Stretches() const {
    std::vector<Stretch> stretches;
    for (const Road& road : europe_.roads) {
        if (!road.is_motorway) continue;
        const double pieces = std::ceil(road.Length() / kStretchLength);
        for (int i = 0; i < pieces; ++i) {
            const Span span{road.Length() * (i / pieces), road.Length() * ((i + 1) / pieces)};
            // Half the length is added because the distance is taken from the middle.
            if (DistanceTo(OnMap(road.centre.At(span.Middle()))) < kSight + span.Length() / 2)
                stretches.push_back({&road, span});
        }
    }
    return stretches;
}

}  // namespace fw
