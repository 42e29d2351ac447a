// What the hour and the place make of the sky.
#pragma once

#include <optional>

namespace fw {

class WeatherSystem;

bool IsNightAt(double hour);
// Nothing in the small hours, when the sky stays as it is.
std::optional<double> SkyExposureAt(double hour);
void ApplySkyExposure(WeatherSystem& weather);
// It is winter in the far north, and summer everywhere else.
void ApplySeason(WeatherSystem& weather, double northing);
// Both.
void ApplyClimate(WeatherSystem& weather, double northing);

}  // namespace fw
