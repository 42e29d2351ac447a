#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace fw {

class Light;
class Object;

// What falls is snow at or below freezing, and rain above.
enum class Weather {
    kShowers = 2,
    kDownpour = 3,
    kOvercast = 4,
    kCloudy = 5,
    kClear = 8,
    kStorm = 12,  // always rain, with lightning
};

// The time of day, the sky and the weather. While live it drives the sun, the ambient light and the atmosphere.
// Its object's +z is north.
class WeatherSystem : public Component {
public:
    static constexpr double kFreezing = 32;  // degrees Fahrenheit

    double hour = 12;  // 0 to 24
    // Minutes of game time that the sun is up, and down. 0 stops the clock.
    double day_length = 22;
    double night_length = 6;
    int month = 7;            // 1 to 12: the sun stands lower in winter
    double temperature = 86;  // degrees Fahrenheit
    // The sky goes over to it in about half a minute.
    Weather state = Weather::kClear;
    bool changes_by_itself = true;

    double sky_exposure = 1;  // 0 to 1; the sky eases to it
    double fog_end_distance = 700;
    bool shadows = true;

    bool IsRaining() const;
    bool IsSnowing() const;
    // The child "Sun", which also gives the moon's light.
    Object& Sun();
    // Shows the hour and the weather at once, without easing.
    void Settle();

private:
    // What eases from one weather to the next, each from 0 to 1.
    struct Conditions {
        double cloud_cover = 0;
        double gloom = 0;
        double rain = 0;
        double snow = 0;
        double wetness = 0;
        double exposure = 1;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    // Returns the hours that passed.
    double AdvanceClock(double seconds);
    void ChangeWeatherWhenDue(double hours_passed);
    Conditions Wanted() const;
    void Ease(double seconds);
    // How bright the flash is now, from 0 to 1.
    double Lightning(double seconds);
    void Show(double flash);

    Handle<Light> sun_;
    Conditions shown_;
    bool settled_ = false;
    double hours_to_change_ = 0;
    double seconds_to_flash_ = 0;
    Random random_;
};

}  // namespace fw
