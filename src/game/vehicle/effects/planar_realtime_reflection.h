#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace fw {

class MainGameplay;
struct Material;

// Gives the roads the sheen that suits the weather and the hour, from device class 2 up. The scene has it set once,
// as soon as the game runs.
class PlanarRealtimeReflection : public Component {
public:
    // All roads share `paving`, whichever region is loaded.
    explicit PlanarRealtimeReflection(std::shared_ptr<Material> paving) : paving_(std::move(paving)) {}

    void Initiate();

private:
    void OnFrame() override;

    std::shared_ptr<Material> paving_;
    Handle<MainGameplay> main_;
    bool initiated_ = false;
};

}  // namespace fw
