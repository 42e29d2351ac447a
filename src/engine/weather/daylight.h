#pragma once

#include "engine/render/render_settings.h"

namespace fw {

inline constexpr double kSunrise = 6;
inline constexpr double kSunset = 19.5;
inline constexpr double kDayHours = kSunset - kSunrise;

// The sky and the light that it gives.
struct Daylight {
    Atmosphere air;
    Color ambient;
    Color light;  // of the sun or, while it is down, the moon
    double strength = 0;
    Vec3 to_light = kUp;
};

Daylight ClearDaylight(double hour, int month);
// Greyer, dimmer and hazier as `gloom` goes from 0 to 1.
Daylight UnderClouds(Daylight daylight, double gloom);

}  // namespace fw
