#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/ui/pause/price.h"
#include "game/ui/pause/tuning_group.h"

namespace fw {

struct TuningPart {
    int id = 0;
    Price price;
    std::string name;
    std::string note;  // may be empty
    // Without an icon it has the picture at TuningPicturePath.
    std::string icon;
    Color icon_color;
};

// From data/shop.yaml, in the current language; the flags are the shop's own.
std::vector<TuningPart> PartsOnSale(TuningGroup group);
std::vector<TuningPart> FlagsOnSale(TuningGroup group);
std::string TuningPicturePath(TuningGroup group, int part_id);

}  // namespace fw
