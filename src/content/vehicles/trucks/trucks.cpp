/*
 * Registers a builder for each truck id, and assembles a truck when its builder runs. BuildTruck
 * takes the drawings that a family shares and the chassis that belongs to one id, and builds them
 * into child objects. It then adds the Vehicle component and fills in its references, dealer's
 * data, colliders, cameras and sound. The later steps look up objects by name that the earlier
 * ones have made, so their order matters.
 */
#include "content/vehicles/trucks/trucks.h"

#include "content/vehicles/parts/vehicle_parts.h"
#include "content/vehicles/trucks/cab_dials.h"
#include "content/vehicles/trucks/liveries.h"
#include "content/vehicles/trucks/truck_blueprints.h"
#include "engine/physics/collider.h"
#include "engine/scene/art.h"
#include "game/cameras/vehicle_cameras.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/truck_rules.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_art.h"

namespace fw {
namespace {

constexpr double kGroundClearance = 0.38;  // of the colliders

struct FamilyDrawings {
    explicit FamilyDrawings(const TruckFamily& family)
        : lines(family),
          exterior(DrawCabExterior(lines)),
          accessories(DrawAccessories(lines)),
          interior(DrawCabInterior(lines)) {}

    // This has to stay the first member: members are initialised in the order of declaration, and
    // the three blueprints are drawn from it.
    CabLines lines;
    Blueprint exterior, accessories, interior;
};

// Takes two opposite corners, with low below high on each axis, and turns them into the size and
// the middle that the collider wants. Only a box on the sensor's layer becomes a trigger.
void AddBox(Object& truck, const std::string& name, int layer, const Vec3& low, const Vec3& high) {
    Object& box = truck.AddChild(name);
    box.tag = "Car";
    box.SetLayer(layer);
    box.Add<BoxCollider>(high - low, (low + high) / 2).SetTrigger(layer == kLayerRigSensor);
}

void AddColliders(Object& truck, const TruckModel& model) {
    const TruckFamily& family = model.family;
    const double w = family.cab.half_width;
    AddBox(truck, "cab_collider", kLayerRig, {-w, kGroundClearance, family.CabBack()},
           {w, family.cab.roof, family.CabFront()});
    // Without a bonnet the cab's front is the nose, and this box would have no length.
    if (family.bonnet)
        AddBox(truck, "bonnet_collider", kLayerRig, {-w, kGroundClearance, family.CabFront()},
               {w, family.bonnet->height, family.Nose()});
    // Begins where the cab's box ends and stays at a height of 1, so the space above the frame is
    // left open.
    AddBox(truck, "frame_collider", kLayerRig, {-w, kGroundClearance, model.Tail()}, {w, 1, family.CabBack()});
    // One box over the whole length, from tail to nose, but only as high as the windscreen's
    // header.
    AddBox(truck, "sensor", kLayerRigSensor, {-w, kGroundClearance, model.Tail()},
           {w, family.cab.header, family.Nose()});
}

void FitRunningGear(Vehicle& vehicle, const TruckModel& model) {
    Object& truck = vehicle.Owner();
    const Chassis chassis = AddTractorChassis(truck, model.running_gear);
    vehicle.ref_trailer_attach = chassis.hitch;
    // Oversized wheels keep only their width: at full height they would cut through a trailer's floor.
    const double squeeze = 1 / WheelScale(model.id);
    // Axle 0 is the front one; the wheels of all the others go into the rear list, however many
    // axles there are.
    for (const WheelPivot& wheel : chassis.wheels) {
        wheel.pivot->SetLocalScale({1, squeeze, squeeze});
        (wheel.axle == 0 ? vehicle.ref_wheel_pivots_f : vehicle.ref_wheel_pivots_r).emplace_back(wheel.pivot);
    }

    // The dust rises just above the ground and 0.4 behind the axle. At the rear only the last axle
    // has it.
    const auto dust = [&](double side, double z) {
        return &truck.AddChild("wheel_dust", {side * model.running_gear.half_track, 0.15, z - 0.4});
    };
    vehicle.ref_wheelparticle_fl = dust(-1, model.family.FrontAxle());
    vehicle.ref_wheelparticle_fr = dust(1, model.family.FrontAxle());
    vehicle.ref_wheelparticle_rl = dust(-1, model.LastAxle());
    vehicle.ref_wheelparticle_rr = dust(1, model.LastAxle());
}

void BindExterior(Vehicle& vehicle, Object& exterior) {
    // Lamps are found by name, and many may share one: each object that matches is appended to the
    // list beside its name.
    const std::pair<std::string_view, Vehicle::Places*> lamps[] = {
        {"blinker_left", &vehicle.ref_blinkers_left},  {"blinker_right", &vehicle.ref_blinkers_right},
        {"low_beam", &vehicle.ref_low_beam},           {"high_beam", &vehicle.ref_high_beam},
        {"position_light", &vehicle.ref_pozitii},      {"stop_light", &vehicle.ref_stop_lights},
        {"reverse_light", &vehicle.ref_reverse_lights}};
    exterior.Walk([&](Object& object) {
        for (const auto& [name, points] : lamps)
            if (object.name == name) points->emplace_back(&object);
    });
    vehicle.ref_exterior = &exterior;
    vehicle.ref_projector_light = &exterior.Require("ref_projector_light");
    vehicle.ref_smoke_engine = &exterior.Require("ref_smoke_engine");
    vehicle.ref_smokeexhaust_0 = &exterior.Require("ref_smokeexhaust_0");
    // Find and not Require, so that a truck may do with a single exhaust; this pointer can then be
    // null, unlike its neighbours.
    vehicle.ref_smokeexhaust_1 = exterior.Find("ref_smokeexhaust_1");
    vehicle.ref_nameplate = &exterior.Require("ref_nameplate");
    vehicle.ref_company_name = &exterior.Require("ref_company_name");
}

void AddPlaces(Vehicle& vehicle, const TruckModel& model, const CabLines& lines) {
    constexpr Vec2 kWipedScreen{2.1, 0.85};  // what the wipers are built for
    Object& truck = vehicle.Owner();
    const CabMeasures& size = lines.size;
    const double nose = model.family.Nose();

    // The shadow is centred between nose and tail, not on the origin. With the nose at 3 and the
    // tail at -3.4 it lies at -0.2 and is 6.4 long.
    vehicle.ref_shadow = &truck.AddChild("ref_shadow", {0, 0, (nose + model.Tail()) / 2});
    vehicle.ref_shadow->SetLocalScale({2 * size.half_width, 1, nose - model.Tail()});
    vehicle.ref_driver = &truck.AddChild("ref_driver", lines.Hips());
    // On the ground, 0.8 out from the left side and a little behind the seat, so that the driver
    // does not appear inside the cab.
    vehicle.ref_driver_exitpos =
        &truck.AddChild("ref_driver_exitpos", {-size.half_width - 0.8, 0, lines.Hips().z - 0.4});

    // Both cameras come from the right-hand mirror, the left one by turning x round. Their yaws
    // lie three degrees to either side of straight back.
    const Vec3 mirror = lines.Mirror(false).position - kForward * 0.1;
    vehicle.ref_RearCam_L = &truck.AddChild("ref_RearCam_L", mirror * Vec3{-1, 1, 1}, Euler(4, 183, 0));
    vehicle.ref_RearCam_R = &truck.AddChild("ref_RearCam_R", mirror, Euler(4, 177, 0));

    // The wipers lie in the plane of the glass: the vector from its foot to the header is their
    // up, and its cross product with the truck's right is the normal that they face along.
    const Vec3 foot{0, size.belt, lines.FrontAt(size.belt)},
        up_the_glass = Vec3{0, size.header, lines.FrontAt(size.header)} - foot;
    vehicle.ref_wipers =
        &truck.AddChild("ref_wipers", foot - kUp * 0.03, LookRotation(glm::cross(kRight, up_the_glass), up_the_glass));
    // Wipers shrink for a low screen but never grow: glass 0.68 high gives a scale of 0.8, and
    // anything from 0.85 up gives 1.
    vehicle.ref_wipers->SetLocalScale(Vec3{std::min(1.0, glm::length(up_the_glass) / kWipedScreen.y)});
}

void AddCameraAnchors(Object& truck, const TruckModel& model, const CabLines& lines) {
    constexpr double kTopDownHeight = 40;
    constexpr double kRoofCameraHeight = 5.2;  // clear of a trailer's roof
    const TruckFamily& family = model.family;
    VehicleCameras& cameras = truck.Add<VehicleCameras>();
    // These three children must exist by now: the first two come out of BuildTruck and its
    // blueprints, the driver's out of AddPlaces.
    cameras.interiorMesh = &truck.Require("interior");
    cameras.exteriorMesh = &truck.Require(kOutsideOnly);
    cameras.human_mesh = &truck.Require("ref_driver");
    cameras.CameraLookAtPoint = &truck.AddChild("CameraLookAtPoint", {0, 3.1, -1.6});
    cameras.interiorCamera = &truck.AddChild("interiorCamera", lines.Eyes(), Euler(7, 0, 0));
    cameras.topCamera = &truck.AddChild("topCamera", {0, kRoofCameraHeight, family.CabFront() - 3.2}, Euler(13, 0, 0));
    cameras.frontCamera = &truck.AddChild("frontCamera", {0, 2, family.Nose() + 1.5}, Yaw(180));
    cameras.dropCamera = &truck.AddChild("dropCamera", {5, 1.6, family.Nose() + 22}, Euler(0, 192, 0));
    cameras.topDownCamera = &truck.AddChild("topDownCamera", {0, kTopDownHeight, -2});
    cameras.topDownCameraForward = &truck.AddChild("topDownCameraForward", {0, kTopDownHeight, 4});
    cameras.topDownCameraReverse = &truck.AddChild("topDownCameraReverse", {0, kTopDownHeight, -9});
    // Both distances grow with the nose, so a long bonnet does not eat into the view. A nose at 3
    // gives 11.2 here and 5 for the least distance.
    cameras.viewDistance = 8.2 + family.Nose();
    cameras.viewHeight = 12;
    cameras.viewMinDistance = 2 + family.Nose();
}

void SetDealerData(Vehicle& vehicle, const TruckModel& model) {
    vehicle.veh_id = model.id;
    vehicle.maker = model.family.Maker();
    vehicle.model = model.family.Model();
    vehicle.price = model.dealer.price;
    vehicle.price_coins = model.dealer.gold;
    vehicle.hp = model.dealer.power;
    vehicle.torque = model.dealer.torque;
    vehicle.weight = model.dealer.weight;
    // The factor depends on the family alone, as does the interior with its dials, which all axle
    // variants share.
    vehicle.speedometer_factor = SpeedometerDegreesPerKmh(model.family);
    vehicle.tachometer_factor = TachometerDegreesPerTenRpm();
}

// Bigger engines have deeper voices, but a racer screams.
void TuneEngineSound(SoundController& sound, const TruckModel& model) {
    constexpr double kPitchRange = 1.6;  // over the rev range
    // An engine of 590 lies halfway between 400 and 780, which gives a voice of 0.955 and a pitch
    // factor of 1.528. A wing overrides the power altogether.
    const double voice =
        model.family.Has(Fitting::kWing) ? 1.15 : Lerp(1.05, 0.86, InverseLerp(400, 780, model.dealer.power));
    sound.engineThrottleVolume = sound.engineNoThrottleVolume = 0.6;
    sound.engineNoThrottleIdleVolume = 0.22;
    sound.engineThrottlePitchFactor = sound.engineNoThrottlePitchFactor = kPitchRange * voice;
}

void BuildTruck(Object& truck, const TruckModel& model) {
    Art& art = The<Art>();
    // Keyed by family, so that axle variants draw the cab once. The chassis below is keyed by id,
    // because the running gear differs between variants.
    const auto drawings =
        art.Shared("Trucks/" + model.family.name, [&] { return std::make_shared<FamilyDrawings>(model.family); });
    const auto chassis = art.Shared(fmt::format("Trucks/chassis{}", model.id),
                                    [&] { return std::make_shared<Blueprint>(DrawChassis(model, drawings->lines)); });

    truck.tag = "Car";
    Object& exterior = truck.AddChild("exterior");
    exterior.SetLayer(kLayerExterior);
    drawings->exterior.BuildInto(exterior);
    drawings->accessories.BuildInto(exterior);
    chassis->BuildInto(exterior);
    Object& interior = truck.AddChild("interior");
    // The truck starts out as seen from outside.
    interior.SetActive(false);
    drawings->interior.BuildInto(interior);

    // Added only after the blueprints are built, since BindExterior searches the finished exterior
    // for lamps and places.
    Vehicle& vehicle = truck.Add<Vehicle>();
    vehicle.ref_interior = &interior;
    FitRunningGear(vehicle, model);
    BindExterior(vehicle, exterior);
    AddPlaces(vehicle, model, drawings->lines);
    SetDealerData(vehicle, model);
    AddColliders(truck, model);
    AddCameraAnchors(truck, model, drawings->lines);
    TuneEngineSound(truck.Add<SoundController>(), model);
}

}  // namespace

void RegisterTrucks() {
    RegisterVehicleMaterials();
    RegisterWheels();
    RegisterFlags();
    for (int id = 0; id < Level::total_trucks; ++id) {
        // The id is captured by value, as the builder outlives this loop. The model is looked up
        // inside the builder, and each id below total_trucks has to be in the data, or that lookup
        // is an Error.
        The<Art>().RegisterObject(TruckArt(id), [id](Object& truck) { BuildTruck(truck, TruckModelOf(id)); });
        RegisterLiveries(id);
    }
}

}  // namespace fw
