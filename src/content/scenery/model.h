#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/scenery/masonry.h"
#include "content/scenery/palette.h"

namespace fw {

class Object;

// A mesh for SceneryMaterial(), with the boxes that make it solid and the lamps that light it by night.
class Model : public MeshBuilder {
public:
    struct NightLamp {
        Vec3 head;
        double pool_radius;
    };

    // These go through the pen's transform. A box stays along the model's axes.
    void Solid(const Vec3& foot, const Vec3& size);
    void Lamp(const Vec3& head, double pool_radius) { lamps.push_back({Placed(head), pool_radius}); }

    std::vector<Bounds> solids;
    std::vector<NightLamp> lamps;
};

inline constexpr double kFacilitySight = 450;  // metres
inline constexpr double kPropSight = 180;

// Gives an object a model's mesh, colliders and lamps. All who name one key share one model, built once.
void AttachModel(Object& object, const std::string& key, const std::function<void(Model&)>& build,
                 double seen_within = kFacilitySight);
// A child with a halo, and a pool of light unless its radius is 0. It shines by night only.
void AddNightLamp(Object& parent, const Model::NightLamp& lamp);
// Makes an object a trigger zone that stands on the ground.
Object& MakeZone(Object& object, const std::string& tag, const Vec3& size);

}  // namespace fw
