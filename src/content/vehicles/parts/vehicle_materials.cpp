/*
 * Registers a fixed table of materials under "VehicleMaterials/", each with a function that makes
 * it from its settings.
 */
#include "content/vehicles/parts/vehicle_parts.h"
#include "engine/render/material.h"
#include "engine/scene/art.h"

namespace fw {

void RegisterVehicleMaterials() {
    constexpr Color kTintedGlass = Color::Hex(0x16232b);
    constexpr int kUnderLettering = -1;
    const struct {
        const char* name;
        Material material;
    } materials[] = {
        {"accessories", {}},
        {"chassis_ext", {}},
        {"cab", {.reflection = 0.35}},
        {"door", {.shader = Shader::kDiffuse}},
        {"interior", {.shader = Shader::kDiffuse}},
        {"mirrors_ext", {.metal = 1, .gloss = 1}},
        {"glass_stopuri", {}},
        {"glass_ext_lucent",
         {.shader = Shader::kGlass, .color = kTintedGlass.WithAlpha(0.55), .draw_order = kUnderLettering}},
        {"glass_ext_low",
         {.shader = Shader::kGlass, .color = kTintedGlass.WithAlpha(0.62), .draw_order = kUnderLettering}},
        {"glass_faruri", {.shader = Shader::kGlass, .color = kWhite.WithAlpha(0.06)}},
        {"glass_interior", {.shader = Shader::kUnlit, .color = kTransparent, .blend = Blend::kAlpha}},
        {"led_light", {.shader = Shader::kUnlit}},
        {"mirror_l", {.shader = Shader::kUnlit}},
        {"mirror_r", {.shader = Shader::kUnlit}},
        {"gps", {.shader = Shader::kUnlit}},
    };
    for (const auto& entry : materials) {
        // The settings are copied into the function, because the table is local and ends with this
        // call. A captured reference to `entry` would dangle if the function ran later.
        The<Art>().Register<Material>(fmt::format("VehicleMaterials/{}", entry.name),
                                      [material = entry.material] { return MakeMaterial(material); });
    }
}

}  // namespace fw
