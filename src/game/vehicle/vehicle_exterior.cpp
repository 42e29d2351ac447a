// What each object of a truck's outside becomes, by its name.
#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/art.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_resources.h"

namespace fw {
namespace {

// Gives a truck's outside its materials and fittings, going by the names of the objects in its
// art. DressExterior gathers the objects, then runs each through DressPart for its looks and
// EquipPart for its function. On the way they fill the renderer lists, fitting slots and light
// groups that other methods work on. The showroom trim comes last, since it needs the finished
// list of trim renderers.
constexpr std::size_t kSlotsPerKind = 3;

// Each row points to a member and not to a material, so one constant table serves every truck, and
// DressPart looks the member up in that truck's own resources. Names must match exactly, including
// case.
constexpr struct {
    std::string_view name;
    VehicleResources::MaterialPtr VehicleResources::*material;
} kMaterialsByName[] = {
    {"antena", &VehicleResources::mat_accessories},
    {"bullbar1", &VehicleResources::mat_accessories},
    {"bullbar2", &VehicleResources::mat_accessories},
    {"bullbar3", &VehicleResources::mat_accessories},
    {"topbar1", &VehicleResources::mat_accessories},
    {"topbar2", &VehicleResources::mat_accessories},
    {"topbar3", &VehicleResources::mat_accessories},
    {"mirror", &VehicleResources::mat_mirror_ext},
    {"door_mirror", &VehicleResources::mat_mirror_ext},
    {"chassis", &VehicleResources::mat_chassis_ext},
    {"int", &VehicleResources::mat_interior},
    {"glass_far", &VehicleResources::mat_glass_faruri},
    {"glass_stop", &VehicleResources::mat_glass_stopuri},
    {"int_door", &VehicleResources::mat_door},
    {"interior_door", &VehicleResources::mat_door},
    {"leds", &VehicleResources::mat_led_light},
};

bool IsNamed(const Object& part, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, part.name) != names.end();
}

// Slots fill in the order the art is walked, and not by the number in the name. With three slots,
// a fourth bullbar is passed over.
void TakeSlot(Vehicle::Places& slots, Object& part, std::size_t slot_count = kSlotsPerKind) {
    if (slots.size() < slot_count) slots.emplace_back(part);
}

}  // namespace

void Vehicle::DressExterior() {
    // The art's own objects only: what is fitted on the way brings its own looks.
    Places parts;
    // Gathering first also keeps the walk off a tree that EquipPart is adding to.
    ref_exterior->Walk([&](Object& part) { parts.emplace_back(part); });
    // Fittings are added after this call, so it does not set their layer.
    ref_exterior->SetLayerRecursively(kLayerExterior);
    for (Object* part : parts) {
        if (auto* renderer = part->Get<MeshRenderer>()) DressPart(*part, *renderer);
        EquipPart(*part);
    }
    // Paint and trim reflect too. They are added once the loop has filled both lists; DressPart
    // has already put the reflecting glass in.
    reflection_renderers.insert(reflection_renderers.end(), main_renderers.begin(), main_renderers.end());
    reflection_renderers.insert(reflection_renderers.end(), parts_renderers.begin(), parts_renderers.end());
    if (showroom) DressShowroomTrim();
}

// Under the garage's lights the chrome and trim keep their own picture, on a plain metal.
void Vehicle::DressShowroomTrim() {
    if (parts_renderers.empty()) return;
    const std::shared_ptr<Material>& own = parts_renderers.front()->SharedMaterial();
    if (!own || !own->texture) return;
    // Made before the loop, which replaces the very material the picture is taken from. All trim
    // renderers then share this one.
    const auto trim = MakeMaterial({.shader = Shader::kLit, .texture = own->texture, .metal = 0.7, .gloss = 0.1});
    for (MeshRenderer* renderer : parts_renderers) renderer->SetMaterial(trim);
}

void Vehicle::DressPart(Object& part, MeshRenderer& renderer) {
    // The blob under the truck is its only shadow, and the sun draws none across its paint.
    renderer.casts_shadows = renderer.receives_shadows = false;
    for (const auto& row : kMaterialsByName)
        if (row.name == part.name) renderer.SetMaterial(*veh_resources_.*row.material);

    const bool is_painted = IsNamed(part, {"cabin", "cabin_door"});
    const bool is_trim = IsNamed(part, {"parts", "parts_door"});
    if (is_painted) main_renderers.emplace_back(renderer);
    if (is_trim) parts_renderers.emplace_back(renderer);
    // Panels that can be dented go beyond paint and trim: the chassis, the interior and the
    // headlight glass are registered too.
    if (is_painted || is_trim || IsNamed(part, {"chassis", "int", "glass_far"})) damage_scripts.AddPanel(renderer);

    if (IsNamed(part, {"windscreen", "glass_door"})) {
        const bool plain = showroom || IsBasicDevice();
        renderer.SetMaterial(plain ? veh_resources_->mat_glass_ext_low : veh_resources_->mat_glass_ext_lucent);
        if (!plain) reflection_renderers.emplace_back(renderer);
        // Has to come after SetMaterial, which would otherwise replace the material that was given
        // the map.
        if (!plain && Level::GetDeviceRange() == 1 && main) renderer.OwnMaterial().reflection_map = main->hdr_cubemap;
    }
}

// The first match wins. Most parts go by their exact name, but the last two are looked for
// anywhere in the lower-case name, so "Halo_HighBeam_L" is found as well.
void Vehicle::EquipPart(Object& part) {
    const std::string lower_name = ToLowerAscii(part.name);
    if (part.name == "antena") {
        antenna = part;
    } else if (IsNamed(part, {"bullbar1", "bullbar2", "bullbar3"})) {
        TakeSlot(bullbars, part);
    } else if (IsNamed(part, {"topbar1", "topbar2", "topbar3"})) {
        TakeSlot(topbars, part);
    } else if (IsNamed(part, {"led_pattern0", "led_pattern1", "led_pattern2"})) {
        TakeSlot(led_patterns, part);
    } else if (part.name == "beacon") {
        // Every beacon object gets a light, but only the first one takes the single slot.
        AddVehicleComponent("beacon_light", part);
        TakeSlot(beacons, part, 1);
    } else if (IsNamed(part, {"small_flag", "big_flag"})) {
        AddFlag(part, part.name);
    } else if (part.name == "door_l") {
        door = part;
        // The showroom truck gets no animator here, and WatchDoor returns without one.
        if (!showroom) doorAnimator = Instantiate("Animations/door_l", part).Require<Animator>();
    } else if (lower_name.find("halo_highbeam") != std::string::npos) {
        auto& light = part.Add<VehicleLight>();
        light.halo = light.has_flares = true;
        light.AddFlare(VehicleComponentPath("halo_highbeam"), part);
        high_beam.Add(light);
    } else if (lower_name.find("sideled") != std::string::npos) {
        low_beam.Add(AddVehicleComponent("led_side", part).Require<VehicleLight>());
    }
}

// Flags beyond the slot count are ignored. Each flag gets a cloth material made for it alone, so
// that WaveFlags can change one without moving the others.
void Vehicle::AddFlag(Object& foot, const std::string& name) {
    if (flag_types.size() == kFlagSlotCount) return;
    auto cloth = MakeMaterial(*The<Art>().Load<Material>(VehicleComponentPath("flag_cloth")));
    AddVehicleComponent(name, foot).Walk([&](Object& object) {
        if (object.name == "cloth") object.Require<MeshRenderer>().SetMaterial(cloth);
    });
    flag_types.emplace_back(foot);
    flag_cloths_.push_back(cloth);
    // The big flag is known by its place, index `kBigFlag` among the flags added, and not by its
    // name. The order of the flags in the art therefore matters.
    if (flag_cloths_.size() == kBigFlag + 1) flagMaterial = cloth;
}

}  // namespace fw
