#include "engine/weather/weather_system.h"

#include "engine/render/light.h"
#include "engine/scene/object.h"

namespace fw {

bool WeatherSystem::IsRaining() const {
    return state == Weather::kStorm || (state <= Weather::kDownpour && temperature > kFreezing);
}

bool WeatherSystem::IsSnowing() const { return state <= Weather::kDownpour && temperature <= kFreezing; }

Object& WeatherSystem::Sun() {
    if (!sun_) sun_ = Owner().AddChild("Sun").Add<Light>(LightType::kSun);
    return sun_->Owner();
}

void WeatherSystem::Settle() {}
void WeatherSystem::OnCreate() { Sun(); }
void WeatherSystem::OnLateFrame() {}
void WeatherSystem::OnDisable() {}

}  // namespace fw
