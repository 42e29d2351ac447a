// PENDING: Europe. Until then every city is a yard on one flat plain.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/profile/company.h"
#include "game/profile/level.h"
#include "game/world/map.h"

namespace fw {

inline void AddCitiesAndCompanies() {
    Object& root = NewObject("Cities_Companies");
    for (int id = 0; id < kCityCount; ++id) {
        Object& place = root.AddChild(std::string(CityName(id)), {id * 300.0, 0, 0});
        Map& map = place.Add<Map>();
        map.id = id;
        map.init_spawn = place;
        City& city = place.Add<City>();
        city.id = id;
        city.near_cities_dist_1 = {(id + 1) % kCityCount};
        city.near_cities_dist_2 = {(id + 2) % kCityCount};
        Company& company = place.AddChild("company", {0, 0, 60}).Add<Company>();
        company.current_city = city;
        company.trailer_spawn = place.AddChild("trailer_spawn", {0, 0, 30});
        company.unload_point = company.minimap_unload = place.AddChild("unload_point", {30, 0, 60});
        city.companies = {company};
    }
}
inline void AddFerryLandings() {
    NewObject("ferrypoint_london", {{0, 0, 500}});
    NewObject("ferrypoint_france", {{0, 0, -500}});
}
inline void AddFlatMap() {
    for (const std::string_view region : RegionTable::kRegions) {
        The<Scenes>().Register(std::string(region), [](Scene&) {
            Object& ground = NewObject("Plain", {{3000, -1, 0}});
            ground.SetLayer(kLayerRoads);
            ground.Add<BoxCollider>(Vec3{8000, 2, 4000});
        });
    }
}

}  // namespace fw
