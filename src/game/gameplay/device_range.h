// Fits the picture and the physics of a game to the stored device class, -1 to 3. Any other class changes nothing.
#pragma once

namespace fw {

class Camera;
class WeatherSystem;

void DeviceRange(Camera& main_camera, Camera& sky_camera, WeatherSystem& weather);
void FitMirrorToDevice(Camera& mirror);

}  // namespace fw
