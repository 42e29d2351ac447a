/*
 * Works out the look of the sky and its light from the hour, the month and the gloom.
 * ClearDaylight blends two neighbouring rows of the sky table, then sets the directions of sun,
 * moon and light by arithmetic. UnderClouds takes such a result and pulls its colours towards a
 * greyed horizon. The table is read at the first call and kept from then on.
 */
#include "engine/weather/daylight.h"

#include "engine/core/data_file.h"

namespace fw {
namespace {

constexpr double kClearHazeDistance = 1350;
constexpr double kGloomiestHazeDistance = 330;
constexpr double kLowestLight = 0.12;  // the sine of its height: any lower, and shadows are streaks without end

struct Key {
    double hour = 0;
    Daylight daylight;
};

std::vector<Key> ReadKeys() {
    std::vector<Key> keys;
    const DataNode& rows = LoadData("sky.yaml")["hours"];
    // ClearDaylight needs a row on either side of the hour; with fewer than two its search range
    // would be invalid.
    if (rows.size() < 2) rows.Fail("expected at least two hours");
    for (const DataNode& row : rows) {
        const Atmosphere air{.zenith = row.Get<Color>("zenith"),
                             .horizon = row.Get<Color>("horizon"),
                             .sun_glow = row.Get<Color>("glow"),
                             .cloud_light = row.Get<Color>("cloud_light"),
                             .cloud_shade = row.Get<Color>("cloud_shade"),
                             .stars = row.Get<double>("stars"),
                             .night = row.Get<double>("night")};
        keys.push_back({row.Get<double>("hour"),
                        {air, row.Get<Color>("ambient"), row.Get<Color>("light"), row.Get<double>("strength")}});
    }
    return keys;
}

Daylight Blend(Daylight a, const Daylight& b, double t) {
    for (const auto color : {&Atmosphere::zenith, &Atmosphere::horizon, &Atmosphere::sun_glow, &Atmosphere::cloud_light,
                             &Atmosphere::cloud_shade})
        a.air.*color = Lerp(a.air.*color, b.air.*color, t);
    a.air.stars = Lerp(a.air.stars, b.air.stars, t);
    a.air.night = Lerp(a.air.night, b.air.night, t);
    a.ambient = Lerp(a.ambient, b.ambient, t);
    a.light = Lerp(a.light, b.light, t);
    a.strength = Lerp(a.strength, b.strength, t);
    return a;
}

// Up in the east at 0, highest in the south, down in the west at 1.
Vec3 AlongArc(double progress, double highest_degrees) {
    return Euler(highest_degrees, 0, 0) * Vec3{std::cos(progress * kPi), 0, -std::sin(progress * kPi)};
}

// In degrees: 32 in month 12, 54 in month 6 and about 52.5 in month 7.
double NoonHeight(int month) { return 43 - 11 * std::cos(month * kTau / 12); }

// The night keeps its blue, and what little light it has.
Color Greyed(const Color& color, double brightness, double night) {
    // The weights add up to 1, so white keeps its brightness. At full night 70% of the original
    // colour stays.
    const double grey = (0.3 * color.r + 0.55 * color.g + 0.15 * color.b) * brightness;
    return Lerp({grey * 0.95, grey, grey * 1.08}, color, 0.7 * night);
}

}  // namespace

Daylight ClearDaylight(double hour, int month) {
    static const std::vector<Key> keys = ReadKeys();
    // The search starts at the second row and falls back on the last, so next[-1] exists for
    // whatever hour is given.
    const auto next = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.hour > hour; });
    Daylight now = Blend(next[-1].daylight, next->daylight, InverseLerp(next[-1].hour, next->hour, hour));

    constexpr double kMoonHeight = 32;
    // Wraps round midnight: hour 5 is 23 hours after sunrise, which is past the 13.5 of the day
    // and about 0.9 through the night.
    const double since_sunrise = Repeat(hour - kSunrise, 24);
    const bool is_day = since_sunrise < kDayHours;
    const double through_night = (since_sunrise - kDayHours) / (24 - kDayHours);
    // Progress from 1 to 2 carries the sun along the lower half of its circle, below the horizon.
    now.air.to_sun = AlongArc(is_day ? since_sunrise / kDayHours : 1 + through_night, NoonHeight(month));
    now.air.to_moon = is_day ? -kUp : AlongArc(Lerp(0.15, 0.85, through_night), kMoonHeight);
    now.air.haze_distance = kClearHazeDistance;
    now.to_light = is_day ? now.air.to_sun : now.air.to_moon;
    now.to_light = Normalized(Vec3{now.to_light.x, std::max(now.to_light.y, kLowestLight), now.to_light.z});
    return now;
}

Daylight UnderClouds(Daylight daylight, double gloom) {
    Atmosphere& air = daylight.air;
    // Taken before air.horizon is changed, as the zenith and the clouds are mixed from it too.
    const Color horizon = Greyed(air.horizon, Lerp(1, 0.8, gloom), air.night);
    // Full grey is reached at a gloom of about 0.59; beyond that only brightness and haze go on
    // changing.
    const double greyness = Clamp01(gloom * 1.7);
    air.zenith = Lerp(air.zenith, horizon.Shaded(0.8), greyness);
    air.cloud_light = Lerp(air.cloud_light, horizon.Shaded(1.03), greyness);
    air.cloud_shade = Lerp(air.cloud_shade, horizon.Shaded(0.68), greyness);
    air.horizon = Lerp(air.horizon, horizon, greyness);
    air.sun_glow = air.sun_glow.Shaded(1 - 0.85 * greyness);
    // Blends the inverse distances, so that the haze thickens evenly. A gloom of 0.5 gives a share
    // of 0.25 and about 760 metres.
    air.haze_distance = 1 / Lerp(1 / air.haze_distance, 1 / kGloomiestHazeDistance, Square(gloom));
    // The clouds spread what they take from the sun over the whole sky.
    const double spread = 0.1 * Clamp01(daylight.strength);
    daylight.ambient =
        Lerp(daylight.ambient, Greyed(daylight.ambient, Lerp(1.1, 0.82, gloom) + spread, air.night), greyness);
    // Comes after the spread was taken from the full strength. At full grey a tenth of the light
    // is left.
    daylight.strength *= 1 - 0.9 * greyness;
    return daylight;
}

}  // namespace fw
