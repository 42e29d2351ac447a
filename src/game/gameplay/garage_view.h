#pragma once

#include "engine/core/color.h"
#include "engine/scene/handle.h"

namespace fw {

class AudioListener;
class Camera;
class Object;

// Turns the eyes, the ears and the light from the road to the garage, and back.
class GarageView {
public:
    struct Lighting {
        Color ambient;
        double reflections;
    };

    GarageView(Object& road_camera, Object& weather);

    void Enter(const Lighting& lighting) const;
    void Leave() const;

private:
    void Switch(bool in_garage) const;

    Handle<Object> road_camera_, weather_;
    Handle<Camera> GarageCam;
    Handle<AudioListener> listener_;
    Handle<Object> GarageLight;
};

}  // namespace fw
