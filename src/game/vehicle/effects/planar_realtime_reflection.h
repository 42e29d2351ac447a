#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace fw {

class MainGameplay;
struct Material;

// Gives the roads the sheen that suits the weather and the hour, from device class 2 up.
class PlanarRealtimeReflection : public Component {
public:
    // All roads share `paving`, whichever region is loaded.
    explicit PlanarRealtimeReflection(std::shared_ptr<Material> paving) : paving_(std::move(paving)) {}

    // Sets the sheen at once. From then on it follows the weather by itself.
    void Initiate();

private:
    void OnStart() override;
    void OnFrame() override;

    std::shared_ptr<Material> paving_;
    Handle<MainGameplay> main_;
};

}  // namespace fw
