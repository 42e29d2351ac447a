#pragma once

#include "content/vehicles/parts/blueprint.h"
#include "content/vehicles/trucks/truck_family.h"

namespace fw {

inline constexpr Vec2 kInstrumentPanelSize{0.47, 0.19};

// The needles' travel that agrees with the painted scales.
double SpeedometerDegreesPerKmh(const TruckFamily& family);
double TachometerDegreesPerTenRpm();

// Dials, needles, warning lamps and read-outs, about the origin of `panel` and read along its +z.
void AddInstruments(Blueprint& panel, const TruckFamily& family);

}  // namespace fw
