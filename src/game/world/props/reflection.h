#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace fw {

class Camera;
class CubeMap;
struct Material;

// Has a material mirror a fixed cube map, or else the main camera's surroundings, drawn anew in every frame.
class Generate2DReflection : public Component {
public:
    bool useRealtimeReflection = false;
    int textureSize = 128;
    LayerMask mask = LayerBit(0);
    std::shared_ptr<Material> reflectingMaterial;
    std::shared_ptr<CubeMap> staticCubemap;

private:
    void OnStart() override { UseStaticCubemap(); }
    void OnLateFrame() override;
    void OnDisable() override { UseStaticCubemap(); }
    void UseStaticCubemap();
    Camera& CubeCamera();

    Handle<Camera> camera_;
    std::shared_ptr<CubeMap> live_cubemap_;
};

}  // namespace fw
