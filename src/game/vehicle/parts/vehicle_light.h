#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

class MeshRenderer;
struct Material;

// One switchable lamp: it shows its flares and, where it has two materials, swaps them on its own mesh.
class VehicleLight : public Component {
public:
    std::shared_ptr<Material> matOn, matOff;
    std::vector<Handle<Object>> flares;

    void TurnLight(bool on);
    bool IsOn() const { return on_; }
    // Puts an instance of the art `flare_path` at `place`.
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
