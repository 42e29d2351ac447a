#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fw {

class MainGameplay;
class MeshRenderer;

// Gives roads the sheen that suits the weather and the hour.
class PlanarRealtimeReflection : public Component {
public:
    std::vector<Handle<MeshRenderer>> reflective_meshes;

    // Changes their shared materials.
    void Initiate(const MainGameplay& main) const;
};

}  // namespace fw
