// Fits the picture and the physics of a game to the stored device class, -1 to 3. Any other class changes nothing.
#pragma once

namespace fw {

class Camera;
class WeatherSystem;

void DeviceRange(Camera& main_camera, Camera& sky_camera, WeatherSystem& weather);
void FitMirrorToDevice(Camera& mirror);

// Metres, as typed into the developer's panel.
struct TestDistances {
    int roads = 550, buildings = 170, street_objects = 80, vegetation = 120, traffic = 135;
};
// Does nothing unless all are positive.
void TestFOV(Camera& main_camera, const TestDistances& typed);

}  // namespace fw
