#pragma once

#include <vector>

#include "content/world/plan/europe.h"

namespace fw {

// How far past a border a region is left. An arriving truck thus never stands in the zone that leads back.
inline constexpr double kSwitchPastBorder = 50;

// What a region must hold: whatever can be seen from wherever a truck can be while it is loaded.
class RegionExtent {
public:
    static constexpr double kSight = 560;

    struct Stretch {
        const Road* road = nullptr;
        Span span;
    };

    RegionExtent(const Europe& europe, int region);

    // From the nearest place that a truck can get to.
    double DistanceTo(const Vec2& at) const;
    // The tiles of a square grid that may come within `reach`.
    std::vector<Vec2i> TilesAround(double tile_size, double reach) const;
    std::vector<const CityPlan*> CitiesWithin(double reach) const;
    // The motorways in sight, cut into chunks.
    std::vector<Stretch> Stretches() const;

private:
    const Europe& europe_;
    std::vector<Vec2> drivable_;
    Bounds bounds_;
};

}  // namespace fw
