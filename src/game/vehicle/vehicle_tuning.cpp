// What a truck wears. An id that names no art leaves that part as it was, or absent.
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/ui/pause/pause_menu.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/parts/name_plate_part.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/truck_rules.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// The front wheels are turned by this much on show, so that their faces can be seen.
constexpr double kShowroomSteering = 22;  // degrees
constexpr double kPaintReflection = 0.5;
// Under the garage's lights.
constexpr double kShowroomPaintMetal = 0.2;
constexpr double kShowroomPaintGloss = 0.5;

// The answer of ChangeFlags for an id outside kFlagNames.
constexpr std::string_view kMakersFlag = "mardok";
// The position is the id: 0 gives "Austria" and 28 "manchester". A name put in the middle would
// shift the ids after it.
constexpr std::string_view kFlagNames[] = {
    "Austria",  "Belgium",  "Bulgaria", "Czech-republic", "Denmark",        "Finland",  "Germany", "Greece",
    "Hungary",  "Iceland",  "Ireland",  "Lithuania",      "Norway",         "Poland",   "Romania", "Serbia",
    "Slovakia", "Slovenia", "Spain",    "Ukraine",        "United-Kingdom", "ac milan", "arsenal", "Barcelona",
    "CHELSEA",  "inter",    "juventus", "Lyon",           "manchester",
};

// Dyed paint mirrors the world in a paler shade of its own colour.
Color SheenOf(const Color& paint) {
    // Each channel is raised and capped at 1, so 0.3 becomes 0.5 and 0.9 becomes 1, not 1.1.
    constexpr double kPaler = 0.2;
    return {Clamp01(paint.r + kPaler), Clamp01(paint.g + kPaler), Clamp01(paint.b + kPaler)};
}

// The skin's picture on a plain lit material, for the devices that cannot afford the paint's clear coat, for the
// garage's lights and for other players' trucks. A dyed coat also takes its picture as the shading of the sky's light.
std::shared_ptr<Material> PlainCoat(const Material& skin, const Color& color, bool dyed) {
    return MakeMaterial({.shader = Shader::kLit,
                         .color = color,
                         .texture = skin.texture,
                         .occlusion_map = dyed ? skin.texture : nullptr});
}

void ShowOnly(const Vehicle::Places& slots, int id) {
    // An id with no slot hides them all: of three slots, id 1 leaves the middle one, and id 3
    // leaves none.
    for (int slot = 0; slot < std::ssize(slots); ++slot) slots[slot]->SetActive(slot == id);
}

// Shows the one part of a kind on the showroom truck, and remembers it as the one previewed.
void PreviewPart(const Vehicle::Places& slots, int& active, int id) {
    ShowOnly(slots, id);
    // Taking the part off does not forget which one was previewed last.
    if (id != kNoPart) active = id;
}

// A truck without such a plate is passed over. A hidden plate keeps its old text, which is
// replaced when it is shown again.
void ShowText(NamePlatePart* part, bool shown, const std::string& text) {
    if (!part) return;
    part->Owner().SetActive(shown);
    if (shown) part->SetText(text);
}

}  // namespace

// Dresses the truck from what is stored for it, then records the stored ids. The *_id fields are
// what the truck owns and wears, while the active_* fields, set on the way through Wear, are the
// last previewed. With no bullbar stored, bullbar_id becomes kNoPart and active_bullbar stays as
// it was.
void Vehicle::ApplyTuning() {
    if (multiplayer) AnnounceOwnTuning();
    const TruckTuning tuning = StoredTuning(veh_id);
    Wear(tuning);
    bullbar_id = tuning.bullbar;
    topbar_id = tuning.topbar;
    antenna_id = tuning.antenna;
    leds_id = tuning.leds;
    beacon_id = tuning.beacon;
    small_flag_id = tuning.small_flags;
    big_flag_id = tuning.big_flags;
    wheels_id = tuning.wheels;
    paint_id = tuning.paint;
    color_id = tuning.color;
    EnginePower();
    gearbox_id = Level::GetVehicleGearbox(veh_id);
    // A gearbox for which ShiftTime has no value leaves the drivetrain its present time.
    drivetrain->shiftTime = ShiftTime(gearbox_id).value_or(drivetrain->shiftTime);
}

void Vehicle::SetTuning(const TruckTuning& tuning) {
    // A tuning that arrives before the truck is initiated is dropped, not kept for later, so the
    // caller has to send it again.
    if (!vehicle_initiated) return;
    // The paint is left out because WearPaint chooses the coat by this device, and the code below
    // always wants the plain one.
    Wear(tuning, /*with_paint=*/false);
    paint_id = tuning.paint;
    // Another player's paint is the plain look of its skin, whatever this device could show.
    if (const auto skin = FindSkin(tuning.paint)) {
        const bool dyed = tuning.paint == kBasePaint;
        const auto coat = PlainCoat(*skin, dyed ? tuning.color : kWhite, dyed);
        for (MeshRenderer* panel : main_renderers) panel->SetMaterial(coat);
        // Tells a later Wear that the truck has a coat, so that it need not fall back on the base
        // paint.
        painted_ = true;
    }
}

// Puts on every part of a tuning, for both ApplyTuning and SetTuning. The parts do not depend on
// each other, but the fallbacks for wheels and paint must follow the first attempt at each.
void Vehicle::Wear(const TruckTuning& tuning, bool with_paint) {
    ShowText(nameplate_script, !tuning.nameplate.empty(), tuning.nameplate);
    ShowText(company_text, !tuning.company.empty(), tuning.company);
    ChangeBullbar(tuning.bullbar);
    ChangeTopbars(tuning.topbar);
    ChangeAntenna(tuning.antenna);
    ChangeLeds(tuning.leds);
    ChangeBeacon(tuning.beacon);
    ChangeFlagTypes(kSmallFlag, tuning.small_flags);
    // The cab flag has no id of its own and flies the same one as the small flags.
    ChangeFlagTypes(kCabFlag, tuning.small_flags);
    ChangeFlagTypes(kBigFlag, tuning.big_flags);
    ChangeWheels(tuning.wheels);
    // Reached with no set only when the first attempt fitted nothing and no earlier one had. A
    // truck that already has wheels keeps them when the new set has no art.
    if (wheel_set_ == kNoPart) ChangeWheels(kStockWheels);
    // The order of the tests matters: the paint asked for is tried first, and the base paint only
    // if that fails on a truck never painted. A painted truck whose new skin is missing keeps its
    // old coat.
    if (with_paint && !WearPaint(tuning.paint, tuning.color) && !painted_) WearPaint(kBasePaint, tuning.color);
}

void Vehicle::ChangeBullbar(int id) { PreviewPart(bullbars, active_bullbar, id); }
void Vehicle::ChangeTopbars(int id) { PreviewPart(topbars, active_topbars, id); }
void Vehicle::ChangeLeds(int id) { PreviewPart(led_patterns, active_leds, id); }
void Vehicle::ChangeBeacon(int id) { PreviewPart(beacons, active_beacon, id); }

void Vehicle::ChangeAntenna(int id) {
    // There is a single antenna, so any id but kNoPart shows the same one.
    if (antenna) antenna->SetActive(id != kNoPart);
    if (id != kNoPart) active_antenna = id;
}

void Vehicle::ChangeNamePlate(int id) {
    // The text comes from the profile here, while Wear takes it from the tuning it was given.
    ShowText(nameplate_script, id != kNoPart, Level::GetVehicleNameplate(veh_id));
    if (id != kNoPart) active_nameplate = id;
}

void Vehicle::ChangeCompanyName(int id) {
    ShowText(company_text, id != kNoPart, Level::GetVehicleCompany(veh_id));
    if (id != kNoPart) active_companyname = id;
}

// Changes the letters only. Whether the plate shows is left to ChangeNamePlate and Wear.
void Vehicle::ChangeNamePlateText(const std::string& text) {
    if (nameplate_script) nameplate_script->SetText(text);
}

void Vehicle::ChangeCompanyText(const std::string& text) {
    if (company_text) company_text->SetText(text);
}

void Vehicle::ChangeFlagTypes(FlagSlot slot, int flag_id) {
    // Wear passes its three slots whatever the truck has, and those beyond the list are ignored.
    if (slot < 0 || slot >= std::ssize(flag_types)) return;
    const auto texture = flag_id == kNoPart ? nullptr : The<Art>().Find<Texture>(FlagTexturePath(flag_id));
    // A flag without a texture is hidden, whether the id is kNoPart or its art was not found.
    // flag_types and flag_cloths_ run in parallel, so one slot number serves both.
    flag_types[slot]->SetActive(texture != nullptr);
    flag_cloths_[slot]->texture = texture;
    if (flag_id == kNoPart) return;
    // An id whose texture was not found is remembered too; only kNoPart leaves the last preview
    // alone.
    active_flags = flag_id;
    active_flagtype = slot;
}

// Only gives the name that goes with an id and changes nothing on the truck.
std::string Vehicle::ChangeFlags(int id) {
    return std::string(id >= 0 && id < std::ssize(kFlagNames) ? kFlagNames[id] : kMakersFlag);
}

void Vehicle::ChangeWheels(int wheels_id) {
    if (!vehicle_initiated) return;
    // kNoPart stands for the wheels saved in the profile, not for a truck without wheels.
    const int set = wheels_id == kNoPart ? Level::GetVehicleWheels(veh_id) : wheels_id;
    const std::string front = fmt::format("Wheels/wheel_f_{}", set);
    const std::string rear = fmt::format("Wheels/wheel_r_{}", set);
    // Both axles must have art before anything is removed, so the truck never ends up with two
    // different sets or with none. Asking for the set already worn costs no rebuild.
    if (set == wheel_set_ || !The<Art>().HasObject(front) || !The<Art>().HasObject(rear)) return;
    wheel_set_ = set;

    FitWheels(front, ref_wheel_pivots_f, wheels_f);
    FitWheels(rear, ref_wheel_pivots_r, wheels_r);
    if (!showroom) return;
    for (const Places* pivots : {&ref_wheel_pivots_f, &ref_wheel_pivots_r}) {
        for (Object* pivot : *pivots) {
            const Vec3 place = pivot->LocalPosition();
            // Only the height is replaced, and the turn goes to the pivot's parent. Both are set
            // outright rather than added, so trying many wheels in a row does not make them drift.
            pivot->SetLocalPosition({place.x, wheels_correction_showroom, place.z});
            pivot->Parent()->SetLocalRotation(Yaw(pivots == &ref_wheel_pivots_f ? kShowroomSteering : 0));
        }
    }
}

void Vehicle::FitWheels(const std::string& path, const Places& pivots, Places& models) {
    // The list is emptied before the models go, so it never holds a destroyed wheel while the new
    // ones are added.
    for (Object* model : std::exchange(models, {})) {
        // A destroyed object may last until the frame ends, and hiding it keeps the old wheel from
        // showing through the new one.
        model->SetActive(false);
        Destroy(model);
    }
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        // The odd pivots are on the right.
        Object& model = AddWheelModel(path, *pivots[i], i % 2 == 1);
        model.SetLocalScale(Vec3(WheelScale(veh_id)));
        // New models need the layer of the truck they join, which differs for another player's.
        model.SetLayerRecursively(multiplayer ? kLayerRemote : kLayerExterior);
        models.emplace_back(model);
    }
}

void Vehicle::ChangePaint(int id) { WearPaint(id, kWhite); }
void Vehicle::ChangeColor() { ChangeColor(Level::GetVehicleColor(veh_id)); }
// Colour goes on the base paint only, so choosing one takes off any other skin.
void Vehicle::ChangeColor(const Color& color) { WearPaint(kBasePaint, color); }

// Truck 3 with paint 2 looks for "Skins/truck3/paint2". The result is null if there is no such
// art, and callers must test it.
std::shared_ptr<Material> Vehicle::FindSkin(int paint) const {
    return The<Art>().Find<Material>(fmt::format("Skins/truck{}/paint{}", veh_id, paint));
}

// Returns false, with the present coat untouched, if the truck is not initiated or the skin is
// missing. Wear relies on this to pick its fallback. The colour counts only for kBasePaint; other
// skins are worn with white.
bool Vehicle::WearPaint(int paint, const Color& color) {
    if (!vehicle_initiated) return false;
    const auto skin = FindSkin(paint);
    if (!skin) {
        // Other missing paints have the base to fall back on, but for the base itself nothing is
        // left, hence the log.
        if (paint == kBasePaint) LogError("Missing paint for truck {}", veh_id);
        return false;
    }
    const bool dyed = paint == kBasePaint;
    std::shared_ptr<Material> coat;
    if (IsBasicDevice() || showroom) {
        coat = PlainCoat(*skin, dyed ? color : kWhite, dyed);
        if (showroom) {
            coat->metal = kShowroomPaintMetal;
            coat->gloss = kShowroomPaintGloss;
        }
    } else {
        // A new material is made from the skin, so that the dye stays on this truck and does not
        // reach the shared art.
        coat = MakeMaterial(*skin);
        coat->color = dyed ? color : kWhite;
        if (dyed) {
            coat->reflection_color = SheenOf(color);
            coat->reflection = kPaintReflection;
            // The game's cubemap is there only during gameplay, so without it the skin's own
            // reflection map stays.
            if (Level::GetDeviceRange() == 1 && main) coat->reflection_map = main->hdr_cubemap;
        }
    }
    for (MeshRenderer* panel : main_renderers) panel->SetMaterial(coat);
    painted_ = true;
    return true;
}

void Vehicle::ChangeEngine(int id) {
    // Reckoned from the drivetrain's initial figures, not from the present hp and torque, so going
    // through several engines does not add their gains together. Fractions are cut off: 460.9
    // becomes 460.
    const auto output = Upgraded({drivetrain->initialMaxPower, drivetrain->initialMaxTorque}, id);
    if (!vehicle_initiated || !output) return;
    hp = static_cast<int>(output->power);
    torque = static_cast<int>(output->torque);
}

void Vehicle::ChangeBlowoff() {
    if (!vehicle_initiated) return;
    // On the road the new sound is taken up at once. In the showroom the pause menu's truck test
    // is selected instead.
    if (!showroom) return soundController->UpdateBlowoffSound();
    if (main) main->pause_menu->SelectTruckTest();
}

}  // namespace fw
