#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace fw {

class MainGameplay;
class MeshRenderer;

// Hangs the showroom truck's meshes upside down below its own object, where they are seen through the floor.
class FloorReflection : public Component {
private:
    void OnStart() override;
    void OnLateFrame() override;

    void Mirror(const MeshRenderer& original, std::size_t slot);

    Handle<MainGameplay> main_;
    std::vector<Handle<MeshRenderer>> images_;
};

}  // namespace fw
