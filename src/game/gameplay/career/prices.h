// What the road costs, in euros.
#pragma once

#include <string>

#include "engine/core/number_format.h"

namespace fw {

inline constexpr int kFullTankPrice = 500;
inline constexpr int kRepairPricePerDamage = 35;
inline constexpr int kOilChangePrice = 500;
inline constexpr int kMealPrice = 20;
inline constexpr int kToll = 50;
inline constexpr int kSpeedingFine = 500;
inline constexpr int kRedLightFine = 100;

// Both levels run from 0, empty, to 1.
constexpr int RefillCost(double level, double wanted_level) {
    return wanted_level > level ? static_cast<int>((wanted_level - level) * kFullTankPrice) : 0;
}

inline std::string Euros(int amount) { return FormatNumber(amount, "n0") + " €"; }
// As a till shows it.
inline std::string PriceText(int price) { return price > 0 ? Euros(price) : "000 €"; }

}  // namespace fw
