/*
 * Generates the map's plan in stages that build on each other. Cities put their streets in the
 * road list before the motorways join it, so ids from first_motorway on are not streets. Cities
 * are settled after that, because the walks round their blocks tell the outside of the ring by its
 * motorways. The road graph comes last, from the finished roads.
 */
#include "content/world/plan/europe.h"

#include "content/world/plan/planning.h"
#include "content/world/plan/port_layout.h"
#include "engine/core/data_file.h"

namespace fw {

Footprint Port::Apron() const {
    using namespace port_layout;
    return {Moved(frame, (kLeftX + kRightX) / 2, kQuayZ / 2), {(kRightX - kLeftX) / 2, kQuayZ / 2}};
}

Europe::Europe() {
    const DataNode& map = LoadData("world/europe.yaml");
    for (const DataNode& entry : map["cities"]) LayOutCity(*this, entry);
    const std::size_t first_motorway = roads.size();
    LayOutMotorways(*this, map);
    OpenJunctions(*this);
    for (CityPlan& city : cities) SettleCity(*this, city, map["cities"].At(city.id));

    // Roads follow the order of the data's motorways. One added beyond the end of that list has no
    // entry and gets null.
    const auto setting = [&](std::size_t road, std::string_view key) {
        const std::size_t index = road - first_motorway;
        return index < map["motorways"].size() ? map["motorways"].At(index).Find(key) : nullptr;
    };
    for (std::size_t id = first_motorway; id < roads.size(); ++id) {
        const DataNode* crossing = setting(id, "level_crossing");
        WidenMotorway(roads[id], crossing && crossing->As<bool>());
    }
    terrain.Shape(*this, map);
    for (std::size_t id = first_motorway; id < roads.size(); ++id)
        FinishMotorway(roads[id], terrain, setting(id, "along"));
    graph = BuildRoadGraph(*this);
}

const Europe& TheEurope() {
    // Built on the first call; the language makes other threads wait until it is complete.
    static const Europe europe;
    return europe;
}

}  // namespace fw
