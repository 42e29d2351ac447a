/*
 * Maps a city's id to its name and to the scene that holds it, from one constant table, and checks
 * the id texts and scene names that come in.
 */
#include "game/profile/city.h"

#include "engine/core/text.h"

namespace fw {
namespace {

constexpr int kDefaultRegion = 3;

// A row's position is the city's id, so the rows must keep their order. Regions count from 1.
constexpr struct {
    std::string_view name;
    int region;
} kCities[kCityCount] = {
    {"Amsterdam", 3}, {"Arad", 4},     {"Barcelona", 1},  {"Berlin", 3},    {"Bordeaux", 1},  {"Bruxelles", 2},
    {"Bucharest", 4}, {"Budapest", 4}, {"Copenhagen", 5}, {"Frankfurt", 2}, {"Hamburg", 3},   {"Liverpool", 2},
    {"London", 2},    {"Munich", 2},   {"Paris", 1},      {"Prague", 3},    {"Stockholm", 5}, {"Venezia", 2},
    {"Warsaw", 4},    {"Wien", 2},     {"Lyon", 1},
};

}  // namespace

std::optional<CityId> ParseCityId(std::string_view text) {
    const std::optional<int> id = ParseInt(text);
    // Converting back and comparing turns away other spellings of a number, such as "07" for 7.
    return id && IsCity(*id) && std::to_string(*id) == text ? id : std::nullopt;
}

std::string_view CityName(CityId id) { return IsCity(id) ? kCities[id].name : ""; }

// Arad, id 1, has region 4 and so gives kRegions[3], "Harta_04".
std::string_view RegionTable::Of(CityId id) { return kRegions[(IsCity(id) ? kCities[id].region : kDefaultRegion) - 1]; }

bool RegionTable::IsRegion(std::string_view scene) { return std::ranges::count(kRegions, scene) > 0; }

}  // namespace fw
