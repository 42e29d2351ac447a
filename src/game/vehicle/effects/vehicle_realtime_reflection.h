#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace fw {

class Camera;
class CubeMap;
class MainGameplay;
class Vehicle;

// Lets the paint, chrome and glass of the driven truck mirror its surroundings, from device class 2 up. It draws one
// face of the cube in a frame, so that no frame pays for all six.
class VehicleRealtimeReflection : public Component {
public:
    double updateRate = 3;  // game seconds from one cube to the next; 0 never rests

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void ShowOn(Vehicle& truck) const;

    Handle<MainGameplay> main_;
    Handle<Camera> camera_;
    std::shared_ptr<CubeMap> cube_;
    int next_face_ = 0;
    double rests_until_ = 0;
};

}  // namespace fw
