#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fw {

class MeshRenderer;

// Has each camera draw one of several sets of renderers, by its distance from this object.
class LodGroup : public Component {
public:
    struct Level {
        double up_to = 0;  // metres, times the detail bias
        std::vector<MeshRenderer*> renderers;
    };

    // From the finest to the coarsest; beyond the last nothing is drawn. A renderer may be in neighbouring levels.
    void SetLevels(const std::vector<Level>& levels);

private:
    void OnDestroy() override { SetLevels({}); }

    std::vector<Handle<MeshRenderer>> members_;
};

}  // namespace fw
