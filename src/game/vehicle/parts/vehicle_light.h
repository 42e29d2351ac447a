#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace fw {

class MeshRenderer;
struct Material;

// One switchable lamp on its own mesh. A lamp swaps its material, a halo keeps it and only shows its flares, and a
// cab's interior lamp changes only the colour of its material.
class VehicleLight : public Component {
public:
    std::shared_ptr<Material> matOn, matOff;
    bool doubleMat = false;  // the mesh has two sections, and both take the lamp's material
    bool has_flares = false;
    bool halo = false;
    std::vector<Handle<Object>> flares;
    bool interior_light = false;
    Color interior_color_normal{0.1, 0.1, 0.1, 1};
    Color interior_color_on{0.1, 0.1, 0.1, 1};

    void TurnLight(bool on);
    bool IsOn() const { return on_; }
    // Puts an instance of the art `flare_path` at `place`. It shows when the flares do.
    void AddFlare(const std::string& flare_path, Object& place);

private:
    bool on_ = false;
    bool applied_ = false;
};

// Lamps that burn together. It may be empty.
class LightGroup {
public:
    void Add(VehicleLight& light) { lights_.emplace_back(light); }
    void Turn(bool on) const;
    bool IsEmpty() const { return lights_.empty(); }
    // Every lamp burns, and there is one.
    bool IsOn() const;

private:
    std::vector<Handle<VehicleLight>> lights_;
};

}  // namespace fw
