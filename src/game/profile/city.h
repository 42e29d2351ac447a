#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace fw {

class Company;

using CityId = int;
inline constexpr int kCityCount = 21;

constexpr bool IsCity(int id) { return id >= 0 && id < kCityCount; }
// From the decimal text that the profile keeps: exactly "0" to "20".
std::optional<CityId> ParseCityId(std::string_view text);
// Empty for an id that is no city's.
std::string_view CityName(CityId id);

// The scene that holds each city.
struct RegionTable {
    static constexpr std::string_view kRegions[] = {"Harta_01", "Harta_02", "Harta_03", "Harta_04", "Harta_05"};

    // "Harta_03" for whatever is no city.
    static std::string_view Of(CityId id);
    static std::string_view Of(std::string_view id_text) { return Of(ParseCityId(id_text).value_or(-1)); }
    static bool IsRegion(std::string_view scene);
};

class City : public Component {
public:
    CityId id = 0;
    std::vector<CityId> near_cities_dist_1;  // where easy offers go
    std::vector<CityId> near_cities_dist_2;  // where medium offers go
    std::vector<Handle<Company>> companies;
};

}  // namespace fw
