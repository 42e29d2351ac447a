// Fits the picture and the physics of a game to the stored device class, -1 to 3. Any other class changes nothing.
#pragma once

namespace fw {

class Camera;
class Object;
class WeatherSystem;

void DeviceRange(Camera& main_camera, Camera& sky_camera, WeatherSystem& weather);
void FitMirrorToDevice(Camera& mirror);
// For developers: the distances typed into the panel, unless one of them is no positive whole number.
void TestFOV(Camera& main_camera, const Object& panel);

}  // namespace fw
