// The inside of the driven truck: instruments, mirrors and windscreen.
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/animator.h"
#include "game/cameras/minimap.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/parts/dash_board.h"
#include "game/vehicle/parts/steering_wheel.h"
#include "game/vehicle/parts/water_drops_animator.h"
#include "game/vehicle/parts/wipers.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_resources.h"

namespace fw {
namespace {

constexpr double kSteeringWheelLock = 120;  // degrees either way
constexpr double kWiperFade = 0.1;          // seconds

// Seconds between the pictures of a mirror.
double MirrorPause() { return Level::GetDeviceRange() >= 2 ? 0.05 : 0.25; }

VehicleLight& AddCabLamp(std::string_view name, Object& place) {
    return AddVehicleComponent(name, place).Require<VehicleLight>();
}

TextMesh& AddReadOut(Object& place) { return AddVehicleComponent("int_digital_text", place).Require<TextMesh>(); }

// Lights the gauges by swapping materials rather than by flares. The lit material is a copy of the
// art's own with an unlit shader, so the gauges show at full strength in the dark. Changing the
// shared material instead would alter the unlit look too.
VehicleLight& AddBacklight(Object& gauges, const MeshRenderer& renderer) {
    auto& light = gauges.Add<VehicleLight>();
    light.matOff = renderer.SharedMaterial();
    light.matOn = MakeMaterial(*light.matOff);
    light.matOn->shader = Shader::kUnlit;
    return light;
}

}  // namespace

void Vehicle::EquipCab() {
    // The parts are listed before the wipers and cab lamps are added, so the loop below meets only
    // what the art itself has and never walks a tree that is growing.
    Places parts;
    ref_interior->Walk([&](Object& part) { parts.emplace_back(part); });
    ref_interior->SetLayerRecursively(kLayerCab);
    Object& wipers = AddVehicleComponent("Wipers", *ref_wipers);
    wipers_anim = wipers.Require<Animator>();
    wipers_particles_main = wipers.Require<ParticleSystem>("Rain_Drips");
    wipers_particles_spashes_a = wipers.Require<ParticleSystem>("Spashes_A");
    wipers_particles_spashes_b = wipers.Require<ParticleSystem>("Spashes_B");
    wipers_masker_l = wipers.Require("wiper_masking_l");
    wipers_masker_r = wipers.Require("wiper_masking_r");

    // Made before the loop, because EquipCabPart hands it the needles and read-outs as it finds
    // them.
    auto& dashboard = Owner().Add<DashBoard>(*this);
    // Each part goes through both functions: the first sets its look and needs a renderer, the
    // second gives it its function by name alone.
    for (Object* part : parts) {
        if (auto* renderer = part->Get<MeshRenderer>()) DressCabPart(*part, *renderer);
        EquipCabPart(*part, dashboard);
    }
}

void Vehicle::DressCabPart(Object& part, MeshRenderer& renderer) {
    renderer.casts_shadows = renderer.receives_shadows = false;
    // Names are compared in lower case here, so "Windshield" matches as well. EquipCabPart
    // compares them exactly as the art spells them.
    const std::string name = ToLowerAscii(part.name);
    if (name == "l_bottom_mirror" || name == "l_top_mirror") {
        renderer.SetMaterial(veh_resources_->mat_mirror_l);
    } else if (name == "r_bottom_mirror" || name == "r_top_mirror") {
        renderer.SetMaterial(veh_resources_->mat_mirror_r);
    } else if (name == "windshield") {
        renderer.SetMaterial(veh_resources_->mat_glass_interior);
        // FollowRain uses this script on a basic device, so the art's cab needs a part of this
        // name with a renderer.
        waterdrops_script = Owner().Add<WaterDropsAnimator>(renderer);
    } else if (name == "gauges") {
        // The backlight belongs to low_beam, so the gauges light up together with the low beams.
        low_beam.Add(AddBacklight(part, renderer));
    } else if (name == "navi") {
        renderer.SetMaterial(veh_resources_->mat_gps);
        // There is no MainGameplay in the main menu, hence the check.
        if (main && main->minimap) main->minimap->ShowOn(*veh_resources_->mat_gps);
    }
}

// The part names in the art are the wiring of the cab. A part with any other name is left as it
// is.
void Vehicle::EquipCabPart(Object& part, DashBoard& dashboard) {
    const std::string& name = part.name;
    if (name == "steer") {
        part.Add<SteeringWheel>(*vehicleController, kSteeringWheelLock);
    } else if (name == "kmh") {
        dashboard.speedometer = Needle(part);
    } else if (name == "trm") {
        dashboard.tachometer = Needle(part);
    } else if (name == "fuel") {
        fuel_needle_gauge = part;
        dashboard.SetFuelNeedle(part);
    } else if (name == "gps") {
        AddVehicleComponent("gps", part);
    } else if (name == "int_digital_gear") {
        dashboard.digitalGearOnBoard = AddReadOut(part);
    } else if (name == "int_digital_speed") {
        dashboard.digitalSpeedoOnBoard = AddReadOut(part);
    } else if (name == "int_blink_l") {
        // Both sides use the same "int_blink" arrow, and the left one is turned half round.
        VehicleLight& arrow = AddCabLamp("int_blink", part);
        arrow.Owner().SetLocalEulerAngles({0, 0, 180});
        blinkers_left.Add(arrow);
    } else if (name == "int_blink_r") {
        blinkers_right.Add(AddCabLamp("int_blink", part));
    } else if (name == "int_low_beam") {
        // The lamp to add has the same name as the part, so the name is passed on.
        low_beam.Add(AddCabLamp(name, part));
    } else if (name == "int_high_beam") {
        high_beam.Add(AddCabLamp(name, part));
    } else if (name == "int_small_flag") {
        AddFlag(part, "small_flag");
    }
}

// With mirror rendering off in the profile, the cameras are disabled and a single picture is asked
// for, whatever `on` says. Otherwise `on` starts delayed rendering. Switching off also clears
// render_camera at device range 1 or below; from 2 up, only the camera is disabled.
void Vehicle::SwitchMirrors(bool on) {
    if (!rearcamdelayer_l || !rearcamdelayer_r) return;  // a showroom or another player's truck has none
    const bool renders = Level::GetRenderMirrors();
    for (RearCameraDelayer* mirror : {rearcamdelayer_l, rearcamdelayer_r}) {
        Camera& camera = mirror->Owner().Require<Camera>();
        // Without its picture to draw into, a camera would draw over the screen.
        camera.SetEnabled(renders && on && camera.target);
        if (!renders) {
            mirror->render_camera = false;
            mirror->RenderOnce();
        } else if (on) {
            // The pause is 0.05 s from device range 2 up, about 20 pictures a second, and 0.25 s
            // below that, about 4.
            mirror->DelayRendering(MirrorPause());
        } else if (Level::GetDeviceRange() <= 1) {
            mirror->render_camera = false;
        }
    }
}

// The cab's own mirrors are in sight from the seat; outside, only those that the HUD shows stay on.
void Vehicle::SetCabView(bool inside) {
    if (inside) {
        SwitchMirrors(true);
    } else if (Level::GetMirrorsMode() == kMirrorsOff) {
        SwitchMirrors(false);
    }
    if (!inside) return;
    // Entering the cab again in the same rain does no harm: WiperParticle returns when the rain is
    // already playing.
    if (main && main->IsRaining()) {
        WiperParticle(1);
        WiperMasker(1);
    }
    if (wipers_on) wipers_anim->Play("wipe");
}

void Vehicle::WiperSwitch() {
    // Only EquipCab sets the animator, so a showroom or remote truck ignores the switch.
    if (!wipers_anim) return;
    wipers_on = !wipers_on;
    wipers_anim->CrossFade(wipers_on ? "wipe" : "idle", kWiperFade);
    // The wiped arcs appear when the wipers start in the rain, and go when the wipers stop in the
    // dry. Wipers stopped while it rains leave the arcs in place, and FollowRain hides them when
    // the rain ends.
    if (wipers_on && raining) WiperMasker(1);
    if (!wipers_on && !raining) WiperMasker(0);
}

void Vehicle::WiperMasker(int show) {
    // Values other than 0 and 1 are ignored. Checking one masker is enough, as EquipCab sets both.
    if (!wipers_masker_l || IsBasicDevice() || (show != 0 && show != 1)) return;
    for (Object* masker : {wipers_masker_l, wipers_masker_r}) masker->Require<WiperMask>().SetEnabled(show == 1);
}

void Vehicle::WiperParticle(int play) {
    if (!wipers_particles_main || IsBasicDevice()) return;
    if (play != 1 && play != 0) return;
    // The main system stands for all three, which start and stop together. A repeated call
    // therefore changes nothing.
    if ((play == 1) == wipers_particles_main->IsPlaying()) return;
    for (ParticleSystem* rain : {wipers_particles_main, wipers_particles_spashes_a, wipers_particles_spashes_b})
        play == 1 ? rain->Play() : rain->Stop();
}

void Vehicle::PlayInteriorRainSound(int play) {
    if (play == 1 || play == 0) SetPlaying(sound_interior_rain, play == 1);
}

// Acts on changes of the weather, not on the weather itself. When rain begins, `raining` and
// start_rain are set and start_rain is used up in the same frame; on the next frame `raining` is
// already true, so the effects are not started again. The end of the rain works the same way
// through stop_rain.
void Vehicle::FollowRain() {
    const bool rains = main && main->IsRaining();
    if (rains && !start_rain && !raining) {
        raining = start_rain = true;
    } else if (!rains && !stop_rain && raining) {
        raining = false;
        stop_rain = true;
    }
    if (std::exchange(start_rain, false)) {
        // Rain that begins while the wipers rest shows no arcs; WiperSwitch brings them on later.
        WiperMasker(wipers_on ? 1 : 0);
        if (IsBasicDevice()) waterdrops_script->Init();
        WiperParticle(1);
        PlayInteriorRainSound(1);
    }
    if (std::exchange(stop_rain, false)) {
        WiperParticle(0);
        PlayInteriorRainSound(0);
        if (!rains) WiperMasker(0);
    }
    if (wipers_on && rains && !started_wipers) {
        if (IsBasicDevice()) waterdrops_script->WipeWater();
        started_wipers = true;
    } else {
        started_wipers = false;
    }
}

}  // namespace fw
