#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace fw {

inline constexpr int kNoPart = -1;
inline constexpr int kStockWheels = 0;
inline constexpr int kBasePaint = 0;  // the plain skin, in any colour; the liveries follow it

enum FlagSlot : int { kSmallFlag, kBigFlag, kCabFlag, kFlagSlotCount };

// All that a truck wears. Empty texts are not shown.
struct TruckTuning {
    int bullbar = kNoPart;
    int topbar = kNoPart;
    int antenna = kNoPart;
    int leds = kNoPart;
    int beacon = kNoPart;
    int small_flags = kNoPart;
    int big_flags = kNoPart;
    int wheels = kStockWheels;
    int paint = kBasePaint;
    Color color;  // of the base paint
    std::string nameplate;
    std::string company;
};

TruckTuning StoredTuning(int truck_id);

// Where the art keeps the Texture of a flag.
std::string FlagTexturePath(int flag_id);

}  // namespace fw
