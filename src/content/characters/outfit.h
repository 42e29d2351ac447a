#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"

namespace fw {

enum class Hair { kShort, kLong, kBun, kReceding };
enum class Hat { kNone, kCap, kPeakedCap, kHelmet };
enum class Sleeves { kLong, kShort };
enum class Legwear { kTrousers, kShorts, kSkirt };

// What one person looks like.
struct Outfit {
    Color skin, hair_color, top, bottom, shoes, hat_color;
    std::optional<Color> jacket;  // open over the top
    Hair hair = Hair::kShort;
    Hat hat = Hat::kNone;
    Sleeves sleeves = Sleeves::kLong;
    Legwear legwear = Legwear::kTrousers;
    bool gilet = false;       // the jacket has no sleeves
    bool reflective = false;  // and silver bands
    bool beard = false;
    bool slender = false;
    bool close_up = false;  // worth three times the triangles
};

// An entry of data/characters.yaml.
Outfit LoadOutfit(const std::string& name);

}  // namespace fw
