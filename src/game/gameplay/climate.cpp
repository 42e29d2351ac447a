/*
 * Writes the climate into the WeatherSystem it is given: sky exposure from that system's own hour,
 * then month and temperature from how far north the truck is. Since the hour is read from weather,
 * it must be set before ApplySkyExposure runs.
 */
#include "game/gameplay/climate.h"

#include "engine/weather/weather_system.h"

namespace fw {
namespace {

constexpr double kNightEnds = 7;
constexpr double kNightBegins = 18.5;

constexpr double kMidnightExposure = 0.01;
// Searched from the top and the first match wins, so from_hour must keep falling: 9.5 misses 10
// and takes 0.75 from the 8 row.
constexpr struct {
    double from_hour, exposure;
} kExposures[] = {{23, 0.1}, {22, 0.22}, {21, 0.45}, {20, 0.65}, {18.5, 0.75},
                  {10, 1},   {8, 0.75},  {6, 0.55},  {4, 0.35},  {2, 0.22}};

constexpr double kWinterBeyond = 7500;  // metres north
constexpr struct {
    int month;
    double fahrenheit;
} kWinter{12, -15}, kSummer{7, 86};

}  // namespace

bool IsNightAt(double hour) { return (hour > 0 && hour < kNightEnds) || (hour > kNightBegins && hour < 24); }

std::optional<double> SkyExposureAt(double hour) {
    if (hour == 0 || hour == 24) return kMidnightExposure;
    for (const auto& band : kExposures)
        if (hour >= band.from_hour) return band.exposure;
    return std::nullopt;
}

void ApplySkyExposure(WeatherSystem& weather) {
    weather.sky_exposure = SkyExposureAt(weather.hour).value_or(weather.sky_exposure);
}

// The limit itself is still summer, and state is written only in winter.
void ApplySeason(WeatherSystem& weather, double northing) {
    const bool is_winter = northing > kWinterBeyond;
    const auto& season = is_winter ? kWinter : kSummer;
    weather.month = season.month;
    weather.temperature = season.fahrenheit;
    if (is_winter) weather.state = Weather::kDownpour;
}

void ApplyClimate(WeatherSystem& weather, double northing) {
    ApplySkyExposure(weather);
    ApplySeason(weather, northing);
}

}  // namespace fw
