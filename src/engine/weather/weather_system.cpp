/*
 * Runs the clock and the weather and writes the result to the render settings and the sun's light.
 * In each late frame the clock moves first, the hours that passed may bring a new state, the shown
 * conditions ease towards those the state wants, and Show draws them. The state itself switches at
 * once; only shown_ lags behind it. Sky colours are worked out afresh from the hour each time, so
 * flashes and dimming never pile up.
 */
#include "engine/weather/weather_system.h"

#include "engine/core/clock.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/weather/daylight.h"

namespace fw {
namespace {

struct WeatherKind {
    Weather state;
    int likelihood;  // out of a hundred
    double cloud_cover;
    double gloom;
    double fall;
    double shortest_hours;
    double longest_hours;
};

// The likelihoods add up to 100, so DrawKind finds a row for each lot from 0 to 99. The first row
// also stands in for a state that has none.
constexpr WeatherKind kKinds[] = {
    {Weather::kClear, 40, 0.27, 0, 0, 4, 9},       {Weather::kCloudy, 28, 0.52, 0.08, 0, 3, 7},
    {Weather::kOvercast, 12, 0.95, 0.55, 0, 2, 4}, {Weather::kShowers, 10, 1, 0.72, 0.45, 1.5, 3},
    {Weather::kDownpour, 6, 1, 0.88, 1, 1.5, 3},   {Weather::kStorm, 4, 1, 1, 1, 1, 2},
};

// Seconds from none to full.
constexpr double kCloudsGather = 25;
constexpr double kFallSetsIn = 6;
constexpr double kRoadsSoak = 15;
constexpr double kRoadsDry = 60;
constexpr double kExposureEases = 40;

constexpr double kFlashSeconds = 0.35;
constexpr double kDimmestSky = 0.72;  // at an exposure of 0

const WeatherKind& KindOf(Weather state) {
    const auto* kind = std::ranges::find(kKinds, state, &WeatherKind::state);
    return kind == std::end(kKinds) ? kKinds[0] : *kind;
}

const WeatherKind& DrawKind(Random& random) {
    int lot = random.Int(0, 100);
    // Each row takes its share off the lot until it drops below zero. A lot of 70 goes to 30, then
    // 2, then -10, which picks overcast.
    return *std::ranges::find_if(kKinds, [&](const WeatherKind& kind) { return (lot -= kind.likelihood) < 0; });
}

}  // namespace

// Defined through IsSnowing(), so the two are never true together.
bool WeatherSystem::IsRaining() const { return KindOf(state).fall > 0 && !IsSnowing(); }

bool WeatherSystem::IsSnowing() const {
    return KindOf(state).fall > 0 && state != Weather::kStorm && temperature <= kFreezing;
}

Object& WeatherSystem::Sun() {
    if (!sun_) sun_ = Owner().AddChild("Sun").Add<Light>(LightType::kSun);
    return sun_->Owner();
}

void WeatherSystem::Settle() {
    shown_ = Wanted();
    Show(0);
}

void WeatherSystem::OnCreate() {
    Sun();
    // Seeded from a copy, so that the weather differs from game to game and yet takes no number from the rules.
    random_ = Random(Random(The<SharedRandom>()).Bits());
    // The starting state gets a drawn length too; from 0 the weather would change as soon as the
    // clock moved.
    hours_to_change_ = random_.Real(KindOf(state).shortest_hours, KindOf(state).longest_hours);
}

void WeatherSystem::OnLateFrame() {
    const double seconds = DeltaTime();
    ChangeWeatherWhenDue(AdvanceClock(seconds));
    // The first frame jumps to whatever the fields were set to by then, instead of easing there
    // from the defaults.
    if (!std::exchange(settled_, true)) shown_ = Wanted();
    Ease(seconds);
    Show(Lightning(seconds));
}

void WeatherSystem::OnDisable() { The<RenderSettings>().atmosphere = {}; }

// With the default lengths a day's 13.5 hours pass in 1320 seconds, so a real second is about 37
// seconds of the game. A stopped clock returns 0, which also holds back the next change of
// weather.
double WeatherSystem::AdvanceClock(double seconds) {
    const bool is_day = hour >= kSunrise && hour < kSunset;
    const double minutes = is_day ? day_length : night_length;
    if (minutes <= 0) return 0;
    const double hours = (is_day ? kDayHours : 24 - kDayHours) * seconds / (minutes * 60);
    hour = Repeat(hour + hours, 24);
    return hours;
}

void WeatherSystem::ChangeWeatherWhenDue(double hours_passed) {
    if (!changes_by_itself) return;
    hours_to_change_ -= hours_passed;
    if (hours_to_change_ > 0) return;
    const WeatherKind& next = DrawKind(random_);
    state = next.state;
    hours_to_change_ = random_.Real(next.shortest_hours, next.longest_hours);
}

WeatherSystem::Conditions WeatherSystem::Wanted() const {
    constexpr double kGloomOfSnow = 0.85;  // snow throws light back
    const WeatherKind& kind = KindOf(state);
    // Wetness is all or nothing: a light shower soaks the roads as fully as a downpour, while snow
    // lets them dry.
    return {.cloud_cover = kind.cloud_cover,
            .gloom = kind.gloom * (IsSnowing() ? kGloomOfSnow : 1),
            .rain = IsRaining() ? kind.fall : 0,
            .snow = IsSnowing() ? kind.fall : 0,
            .wetness = IsRaining() ? 1.0 : 0.0,
            .exposure = Clamp01(sky_exposure)};
}

void WeatherSystem::Ease(double seconds) {
    const Conditions wanted = Wanted();
    const auto ease = [&](double Conditions::*field, double takes) {
        // A steady rate, not a fixed time: cloud cover going from 0.27 to 0.95 takes 0.68 of the
        // 25 seconds, so 17.
        shown_.*field = MoveTowards(shown_.*field, wanted.*field, seconds / takes);
    };
    ease(&Conditions::cloud_cover, kCloudsGather);
    ease(&Conditions::gloom, kCloudsGather);
    ease(&Conditions::rain, kFallSetsIn);
    ease(&Conditions::snow, kFallSetsIn);
    ease(&Conditions::wetness, IsRaining() ? kRoadsSoak : kRoadsDry);
    ease(&Conditions::exposure, kExposureEases);
}

// The flash fills the last 0.35 seconds of the countdown, starting bright and fading to nothing;
// with 0.1 seconds left it is at about 0.29. Outside a storm the countdown stands still.
double WeatherSystem::Lightning(double seconds) {
    if (state != Weather::kStorm) return 0;
    seconds_to_flash_ -= seconds;
    if (seconds_to_flash_ <= 0) seconds_to_flash_ = random_.Real(8, 25);
    return seconds_to_flash_ < kFlashSeconds ? seconds_to_flash_ / kFlashSeconds : 0;
}

void WeatherSystem::Show(double flash) {
    constexpr Color kFlash = Color::Hex(0xdce4ff);
    const Daylight daylight = UnderClouds(ClearDaylight(hour, month), shown_.gloom);
    RenderSettings& settings = The<RenderSettings>();
    constexpr double kLightOffSnow = 0.25;
    settings.ambient_sky = Lerp(daylight.ambient.Shaded(1 + kLightOffSnow * shown_.snow), kFlash, flash * 0.5);

    // This replaces the whole atmosphere, so what the weather adds has to be written after it.
    Atmosphere& air = settings.atmosphere = daylight.air;
    for (Color* color : {&air.zenith, &air.horizon, &air.cloud_light, &air.cloud_shade})
        *color = Lerp(color->Shaded(Lerp(kDimmestSky, 1, shown_.exposure)), kFlash, flash * 0.45);
    air.to_sun = Owner().TransformDirection(air.to_sun);
    air.to_moon = Owner().TransformDirection(air.to_moon);
    air.cloud_cover = shown_.cloud_cover;
    air.fog_end = fog_end_distance;
    air.wetness = shown_.wetness;
    air.rain = shown_.rain;
    air.snow = shown_.snow;

    // The light is a child and turns with the owner, so its rotation stays local, whereas the
    // directions above are transformed by hand. It looks away from the source, hence the minus.
    Sun().SetLocalRotation(LookRotation(-daylight.to_light));
    sun_->color = daylight.light;
    sun_->intensity = daylight.strength;
    sun_->casts_shadows = shadows;
}

}  // namespace fw
