// Turns the art into one of the three forms of a truck.
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scene/animator.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/cameras/vehicle_cameras.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/effects/skidmarks.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/parts/name_plate_part.h"
#include "game/vehicle/physics/axles.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/physic_materials.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/physics/wheel.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_resources.h"

namespace fw {
namespace {

// The far clip of the mirror cameras. What lies beyond it is not drawn, so a basic device, with
// the shorter reach, has less to draw.
constexpr double kMirrorReach = 50;  // metres
constexpr double kBasicMirrorReach = 30;

// All places share one VehicleLight, hung on the parent of the first place, so they switch
// together. Art without such lamp points gets no light at all, and the early return keeps front()
// off an empty list.
void AddLamps(const Vehicle::Places& places, std::string_view flare, LightGroup& group) {
    if (places.empty()) return;
    auto& light = places.front()->Parent()->Add<VehicleLight>();
    light.halo = light.has_flares = true;
    for (Object* place : places) light.AddFlare(VehicleComponentPath(flare), *place);
    group.Add(light);
}

ParticleSystem& AddEffect(std::string_view name, Object& place) {
    return AddVehicleComponent(name, place).Require<ParticleSystem>();
}

// The fold looks up and disables one component for each listed type, on the truck object itself.
template <typename... Parts>
void Disable(const Object& truck) {
    (truck.Require<Parts>().SetEnabled(false), ...);
}

}  // namespace

// The order matters. The form flags come first, because IsDriven and the steps below read them.
// The light groups must exist before EquipCab adds its lamps to them, and the lamps are switched
// off only once all of them are in.
void Vehicle::InitVehicle(int v_type) {
    // A value that is neither Showroom nor Remote leaves both flags false, which is the driven
    // form.
    showroom = v_type == VehicleMode::Showroom;
    multiplayer = v_type == VehicleMode::Remote;
    veh_resources_ = RequireObject("VehicleResources").Require<VehicleResources>();

    if (!IsDriven()) StripPhysics();
    DressExterior();
    AddLightGroups();
    AddFixedParts();
    // Driven and remote trucks get a driver and sounds. On a showroom truck driver_anim stays
    // empty.
    if (!showroom) {
        driver_anim = AddVehicleComponent("driver0", *ref_driver).Require<Animator>();
        // His cab throws no shadow, so his own would hang beside the truck.
        for (MeshRenderer* part : driver_anim->Owner().AllInTree<MeshRenderer>()) part->casts_shadows = false;
        AddAudio();
    }
    if (IsDriven()) {
        EquipCab();
        AddMirrorCameras();
        AddSmokeAndTrail();
    } else {
        ref_interior->SetActive(false);
    }

    // These calls come after EquipCab so that they also reach the arrows, tell-tales and gauge
    // backlight that it put into the same groups.
    Blinkers(kSignalOff, false);
    Headlights(kHeadlightsOff);
    RearLights(false);
    StopLights(false);
    last_update_crash = Now();
    // Without this, prevPosition would still be the world's origin on the first driven frame.
    prevPosition = Owner().Position();
    if (multiplayer) BecomeRemote();

    vehicle_initiated = true;
    ApplyTuning();
}

// For the showroom and remote forms. A kinematic body is not moved by forces, so such a truck
// stays where it is put. With VehicleController disabled as well, a remote truck waves its flags
// by syncSpeed instead of vehicleSpeed.
void Vehicle::StripPhysics() {
    rigidbody->SetKinematic(true);
    DisableWheelPhysics(Owner());
    Disable<Axles, Drivetrain, VehicleController, SoundController, CarDynamics, PhysicMaterials>(Owner());
    Destroy(Owner().Get<VehicleCameras>());
}

// The groups add up: the ref_pozitii lamps join low_beam as a second light beside the low beams,
// and the cab lamps of a driven truck come in later. A remote truck uses the same flare,
// "halo_far", for both beams.
void Vehicle::AddLightGroups() {
    AddLamps(ref_blinkers_left, "halo_blink", blinkers_left);
    AddLamps(ref_blinkers_right, "halo_blink", blinkers_right);
    AddLamps(ref_low_beam, multiplayer ? "halo_far" : "halo_lowbeam", low_beam);
    AddLamps(ref_high_beam, multiplayer ? "halo_far" : "halo_highbeam", high_beam);
    AddLamps(ref_pozitii, "halo_pozitii", low_beam);
    AddLamps(ref_stop_lights, "halo_stop", stops);
    AddLamps(ref_reverse_lights, "halo_reverse", rear_lights);
}

void Vehicle::AddFixedParts() {
    nameplate_script = AddVehicleComponent("nameplate", *ref_nameplate).Require<NamePlatePart>();
    company_text = AddVehicleComponent("company_name", *ref_company_name).Require<NamePlatePart>();
    projection_light = AddVehicleComponent("projector_light", *ref_projector_light).Require<Projector>();
    // A basic device goes without the shadow object.
    if (!IsBasicDevice()) AddVehicleComponent("Shadow", *ref_shadow).SetLayer(kLayerExterior);
}

// Called for the driven truck alone, so in the other forms the delayers stay empty and
// SwitchMirrors returns at once.
void Vehicle::AddMirrorCameras() {
    RearCamL = AddVehicleComponent("RearCamera", *ref_RearCam_L).Require<Camera>();
    RearCamR = AddVehicleComponent("RearCamera", *ref_RearCam_R).Require<Camera>();
    RearCamL->far_clip = RearCamR->far_clip = IsBasicDevice() ? kBasicMirrorReach : kMirrorReach;
    rearcamdelayer_l = RearCamL->Owner().Require<RearCameraDelayer>();
    rearcamdelayer_r = RearCamR->Owner().Require<RearCameraDelayer>();
    // The HUD starts them as the stored mirror mode has it.
    if (Level::GetMirrorsMode() == kMirrorsOff)
        for (Camera* mirror : {RearCamL, RearCamR}) mirror->SetEnabled(false);
}

void Vehicle::AddSmokeAndTrail() {
    smoke_engine = AddEffect("smoke_engine", *ref_smoke_engine);
    smoke_system = AddEffect("smoke_exhaust", *ref_smokeexhaust_0);
    if (ref_smokeexhaust_1) smoke_system2 = AddEffect("smoke_exhaust", *ref_smokeexhaust_1);
    // The order of this list fixes the indices of wheels_smoke, from 0 for front left to 3 for
    // rear right.
    for (Object* place : {ref_wheelparticle_fl, ref_wheelparticle_fr, ref_wheelparticle_rl, ref_wheelparticle_rr})
        wheels_smoke.emplace_back(AddEffect("Wheel_Smoke", *place));

    // The marks are made without a place on the truck, so skidmarks_ is kept for OnDestroy to
    // remove them.
    skidmarks_ = Instantiate(VehicleComponentPath("Skidmarks"));
    Owner().Require<CarDynamics>().skidmarks = skidmarks_->Require<Skidmarks>();
    // The callback holds a bare pointer to this Vehicle, so the wheels must not call it once the
    // Vehicle is gone.
    for (Wheel* wheel : Owner().Require<Axles>().allWheels) wheel->on_suspension_sound = [this] { SuspensionSound(); };
}

}  // namespace fw
