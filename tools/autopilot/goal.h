#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/world/road_graph.h"

namespace fw {

class MainGameplay;

// Where a drive leads, and what ends it.
struct Goal {
    enum class Kind {
        kHalt,     // standing at `point`
        kTrailer,  // coupled, after reversing from `point`
        kBay,      // the job is done
        kZone,     // entering a zone with `tag`
    };

    Kind kind = Kind::kHalt;
    LanePoint point;
    std::string tag;
    std::optional<Vec3> beside_road;  // of a zone that no lane leads through
    // In km/h. Kept in place of the speed limits, and through red lights.
    std::optional<double> reckless_speed;
};

// From a city's name, "trailer", "destination", "yard", or the tag of the nearest such zone. Anything else is an Error.
Goal FindGoal(const MainGameplay& main, std::string_view name);

}  // namespace fw
