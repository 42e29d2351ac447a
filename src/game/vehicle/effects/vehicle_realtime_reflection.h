#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace fw {

class Camera;
class CubeMap;
class MainGameplay;

// Lets the paint, chrome and glass of the driven truck mirror its surroundings, from device class 2 up. The cube is
// drawn from the truck's origin: all six faces every few seconds, or, rendered in real time, in every frame.
class VehicleRealtimeReflection : public Component {
public:
    int cubemapSize = 128;
    double nearClip = 0.01;
    double farClip = 500;
    bool oneFacePerFrame = false;  // in real time, one face in each frame
    LayerMask layerMask;
    int updateRate = 3;  // game seconds from one cube to the next
    bool realtimeRendering = false;

    VehicleRealtimeReflection();

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void UpdateCubemap(int faceMask);
    void UpdateReflections();

    Handle<MainGameplay> main_;
    Handle<Camera> cam_;
    std::shared_ptr<CubeMap> rtex_;
    double next_update_ = 0;
};

}  // namespace fw
