#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace fw {

struct Material;

// The materials that all trucks of a scene share. It sits on the object "VehicleResources".
class VehicleResources : public Component {
public:
    using MaterialPtr = std::shared_ptr<Material>;

    MaterialPtr mat_accessories, mat_chassis_ext, mat_door, mat_interior, mat_led_light;
    MaterialPtr mat_glass_ext_lucent, mat_glass_ext_low, mat_glass_faruri, mat_glass_interior, mat_glass_stopuri;
    MaterialPtr mat_mirror_l, mat_mirror_r, mat_mirror_ext, mat_gps;

private:
    void OnCreate() override;
};

// Gives the scene that is being built its "VehicleResources". Every scene that shows a truck needs them.
VehicleResources& AddVehicleResources();

}  // namespace fw
