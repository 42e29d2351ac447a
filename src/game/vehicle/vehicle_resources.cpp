/*
 * Fills the shared truck materials from one table that pairs each field with the name of its art.
 * AddVehicleResources adds the component to a new object, and OnCreate then walks the table.
 */
#include "game/vehicle/vehicle_resources.h"

#include "engine/render/material.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

// A material added to the class stays null until it also has a row here. The name is the art's,
// not the field's: mat_mirror_ext loads "mirrors_ext".
constexpr struct {
    VehicleResources::MaterialPtr VehicleResources::*field;
    const char* name;
} kMaterials[] = {
    {&VehicleResources::mat_accessories, "accessories"},
    {&VehicleResources::mat_chassis_ext, "chassis_ext"},
    {&VehicleResources::mat_door, "door"},
    {&VehicleResources::mat_interior, "interior"},
    {&VehicleResources::mat_led_light, "led_light"},
    {&VehicleResources::mat_glass_ext_lucent, "glass_ext_lucent"},
    {&VehicleResources::mat_glass_ext_low, "glass_ext_low"},
    {&VehicleResources::mat_glass_faruri, "glass_faruri"},
    {&VehicleResources::mat_glass_interior, "glass_interior"},
    {&VehicleResources::mat_glass_stopuri, "glass_stopuri"},
    {&VehicleResources::mat_mirror_l, "mirror_l"},
    {&VehicleResources::mat_mirror_r, "mirror_r"},
    {&VehicleResources::mat_mirror_ext, "mirrors_ext"},
    {&VehicleResources::mat_gps, "gps"},
};

}  // namespace

void VehicleResources::OnCreate() {
    // The row for mat_door, for example, loads "VehicleMaterials/door".
    for (const auto& material : kMaterials)
        this->*material.field = The<Art>().Load<Material>(fmt::format("VehicleMaterials/{}", material.name));
}

VehicleResources& AddVehicleResources() { return NewObject("VehicleResources").Add<VehicleResources>(); }

}  // namespace fw
