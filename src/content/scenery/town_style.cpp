/*
 * Turns the YAML of the towns into TownStyle values on first use and hands out references that
 * last until the program ends. Each city is looked up by name to find the name of its style, while
 * the towers have a style of their own in the same file.
 */
#include "content/scenery/town_style.h"

#include "engine/core/data_file.h"
#include "game/profile/city.h"

namespace fw {
namespace {

constexpr const char* kTownsFile = "scenery/towns.yaml";
// Named casts the position in this list to Facade, so the order must be that of the enum. The same
// goes for kRoofNames and RoofShape.
constexpr std::string_view kFacadeNames[kFacadeCount] = {"boulevard", "shuttered", "balconied",    "baroque",
                                                         "plaster",   "red_brick", "dark_brick",   "yellow_brick",
                                                         "panel",     "office",    "curtain_wall", "half_timbered"};
constexpr std::string_view kRoofNames[] = {"gable", "mansard", "hip", "street_gable", "flat"};

template <typename Enum>
Enum Named(const DataNode& node, std::string_view name, std::span<const std::string_view> names) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) node.Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
    return static_cast<Enum>(found - names.begin());
}

// A façade enters the list once for each of its colours, each time with all of them: three colours
// for "baroque" and one for "panel" make four fronts, three of them baroque.
TownStyle ReadStyle(const DataNode& node) {
    TownStyle style{.frontage = node.Get<double>("frontage"), .roof_colors = node["roof_colors"].AsList<Color>()};
    // A façade with more colours is seen more often.
    for (const DataNode& front : node["fronts"])
        style.fronts.insert(style.fronts.end(), front.size(),
                            {Named<Facade>(front, front.Key(), kFacadeNames), front.AsList<Color>()});
    for (const DataNode& roof : node["roofs"])
        style.roofs.push_back(Named<RoofShape>(roof, roof.As<std::string>(), kRoofNames));
    // A façade with an empty list of colours adds no front, so a style in which all are empty
    // fails here too.
    if (style.fronts.empty() || style.roofs.empty() || style.roof_colors.empty())
        node.Fail("needs fronts, roofs and roof colours");
    return style;
}

std::vector<TownStyle> ReadStylesByCity() {
    const DataNode& file = LoadData(kTownsFile);
    std::vector<TownStyle> styles;
    // Goes by ascending id, so that a city's id is its index in the result.
    for (int id = 0; id < kCityCount; ++id)
        styles.push_back(ReadStyle(file["styles"][file["cities"].Get<std::string>(CityName(id))]));
    return styles;
}

}  // namespace

const TownStyle& TownStyleOf(int city_id) {
    static const std::vector<TownStyle> styles = ReadStylesByCity();
    // An id outside 0 to kCityCount - 1 throws.
    return styles.at(city_id);
}

const TownStyle& TowerStyle() {
    static const TownStyle style = ReadStyle(LoadData(kTownsFile)["styles"]["towers"]);
    return style;
}

}  // namespace fw
