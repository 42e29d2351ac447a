#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/profile/city.h"

namespace fw {

// The marker of a city, on the object that bears the city's name.
class Map : public Component {
public:
    std::string id = "0";       // the city's, in decimal
    bool isCity = true;         // it has companies
    Handle<Object> init_spawn;  // on the ground, where a truck that starts here stands

    // Empty for any text but "0" to "20".
    static std::string GetShortMapName(std::string_view id_text) {
        return std::string(CityName(ParseCityId(id_text).value_or(-1)));
    }
};

}  // namespace fw
