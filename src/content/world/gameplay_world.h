// The world's share of the scene "Gameplay": what stays while the regions come and go.
#pragma once

namespace fw {

// The root "Cities_Companies": a marker for each city in the order of their ids, with its Map, its City, its
// "switch_map" zone and its companies.
void AddCitiesAndCompanies();
// The roots "ferrypoint_london" and "ferrypoint_france", on the ground.
void AddFerryLandings();
// The root "FlatMap", at heights from 985.
void AddFlatMap();

}  // namespace fw
