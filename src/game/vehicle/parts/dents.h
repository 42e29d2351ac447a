#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace fw {

class Mesh;
class MeshRenderer;

// Pushes in and scuffs the panels of a body where it is hit. A panel shares its mesh until its first dent.
class Dents {
public:
    static constexpr double kRadius = 0.5;   // of one dent, in metres
    static constexpr double kDeepest = 0.2;  // that any point gives way, over all its dents

    void AddPanel(MeshRenderer& panel);
    // All in world space. `inward` is a unit vector, and `speed` that of the impact along it, in m/s.
    void Press(const Vec3& point, const Vec3& inward, double speed);
    void Repair();

private:
    struct Panel {
        Handle<MeshRenderer> renderer;
        std::shared_ptr<Mesh> undamaged;
    };

    // A collider stands a little off the panels that it wraps.
    Vec3 NearestVertex(const Vec3& point) const;
    static void Dent(Panel& panel, const Vec3& centre, const Vec3& push);

    std::vector<Panel> panels_;
};

}  // namespace fw
