// The things that stand in the world. Bulk things are functions that append to a mesh (buildings.h, trees.h,
// street_furniture.h, signs.h); single things are art:
//
//   "Facilities/fuel", "service", "motel", "diner", "wash", "weighbridge", "police", "toll", "speed_camera",
//       "ferry_london", "ferry_france": the origin is where the truck stops, +z its way, +x away from the road
//   "Facilities/warehouse0" to "warehouse4", by company name id
//   "Landmarks/Paris" and so on, by the city's short name: within 45 m of the origin, the front on -z
//   "Props/coin", "birds", "fence", "falling_object", "turbine", "pylon", "farm"
//   "Points/point_warehouse", "point_load", "point_unload"
#pragma once

#include <memory>

namespace fw {

struct Material;

void RegisterScenery();

// The one material of everything that the scenery's functions append. Windows and signs light up by night.
std::shared_ptr<Material> SceneryMaterial();

}  // namespace fw
