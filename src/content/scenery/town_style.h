#pragma once

#include <vector>

#include "content/scenery/atlas/atlas.h"

namespace fw {

enum class RoofShape { kGable, kMansard, kHip, kStreetGable, kFlat };

// How a city builds, from data/scenery/towns.yaml. A choice that is listed twice is twice as likely.
struct TownStyle {
    struct Front {
        Facade facade;
        std::vector<Color> colors;
    };

    double frontage = 14;  // the usual width of one house, in metres
    std::vector<Front> fronts;
    std::vector<RoofShape> roofs;
    std::vector<Color> roof_colors;
};

const TownStyle& TownStyleOf(int city_id);
const TownStyle& TowerStyle();

}  // namespace fw
