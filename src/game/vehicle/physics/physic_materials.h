#pragma once

#include "engine/scene/component.h"

namespace fw {

struct SurfaceMaterial;

// How a kind of ground treats a tyre.
struct Traction {
    double grip = 1;
    double rolling_friction = 0.018;
    double static_friction = 1;
    bool smokes = true;
};

// A vehicle's traction on each of the surfaces in game/surfaces.h.
class PhysicMaterials final : public Component {
public:
    Traction track;
    Traction grass{0.6, 0.05, 0.6, false};
    Traction sand{0.6, 0.15, 0.8, false};
    Traction offRoad{0.6, 0.05, 0.9, false};

    // No material counts as track. Null for one that is none of the four.
    const Traction* On(const SurfaceMaterial* material) const;
};

}  // namespace fw
