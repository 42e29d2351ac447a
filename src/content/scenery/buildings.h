// Town buildings, for SceneryMaterial(). Any thread may build them.
#pragma once

#include <cstdint>

namespace fw {

class MeshBuilder;

// The origin is the middle of the street front, which looks towards -z. The body lies towards +z.
struct BuildingPlan {
    int city_id = 0;  // picks the palette and the kind of roof
    double width = 16;
    double depth = 14;
    int storeys = 4;  // up to 2 make a house, 9 or more a tower
    std::uint64_t seed = 0;
    bool snowy = false;
};

// About 100 triangles. Returns the height of the walls.
double AddBuilding(MeshBuilder& mesh, const BuildingPlan& plan);
// Its stand-in for the skyline: about 14 triangles, which hide inside it.
void AddDistantBuilding(MeshBuilder& mesh, const BuildingPlan& plan);

}  // namespace fw
