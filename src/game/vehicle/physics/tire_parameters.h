#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fw {

enum class Tires {
    competition_front,
    competition_rear,
    supersport_front,
    supersport_rear,
    sport_front,
    sport_rear,
    touring_front,
    touring_rear,
    offroad_front,
    offroad_rear,
    truck_front,
    truck_rear,
};

using LateralCoefficients = std::array<double, 15>;
using LongitudinalCoefficients = std::array<double, 11>;
using AligningCoefficients = std::array<double, 18>;

// The Magic Formula's coefficients for one kind of tyre. Only some kinds know their aligning moment.
struct TireParameters {
    LateralCoefficients a;
    LongitudinalCoefficients b;
    std::optional<AligningCoefficients> c;
};

const TireParameters& ParametersOf(Tires kind);
std::optional<Tires> TiresNamed(std::string_view name);

}  // namespace fw
