/*
 * Builds the world that vehicle tests drive in: a test track, trucks made from the game's art, and
 * bare trailers put together in code. The trailer builders are registered under the same paths
 * that ParkTrailerBehind later instantiates, so registration has to come before any trailer is
 * parked. SetRolling and Hit then bring about a state directly, a speed or a collision, without
 * the truck having to be driven into it.
 */
#include "support/truck_park.h"

#include "content/vehicles/test_rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/physics/axles.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/wheel.h"
#include "game/vehicle/vehicle_resources.h"

namespace fw {
namespace {

// Negative because the trailer reaches backwards from its hitch at z 0. Sizes need the sign
// turned.
constexpr double kTrailerTail = -10;
// One metre behind the first trailer's tail at -10, so the two chassis do not overlap.
constexpr Vec3 kSecondHitch{0, 0, -11};

Collider& AddZone(Object& parent, int layer, const Vec3& size, const Vec3& center = {}) {
    Object& zone = parent.AddChild("zone");
    zone.SetLayer(layer);
    return zone.Add<BoxCollider>(size, center).SetTrigger();
}

// The root's origin is the hitch point, and the rest is laid out from there.
Trailer& BuildBareTrailer(Object& root) {
    auto& trailer = root.Add<Trailer>();
    for (const WheelPivot& wheel : AddTrailerChassis(root, {}).wheels)
        trailer.ref_wheel_pivots_r.emplace_back(wheel.pivot);
    root.Add<SoundController>();
    trailer.ref_body = root.AddChild("body");
    trailer.ref_body->AddChild("foot");
    trailer.trailer_attach = AddZone(root.AddChild("coupling"), kLayerZones, Vec3(0.3)).Owner();
    trailer.trailer_attach->tag = "Trailer_Attach";
    // The length is 10 and the centre lies at -5, so the box covers z 0 to -10, the same stretch
    // that the four corners below mark out.
    AddZone(root, kLayerRigSensor, {2.5, 2, -kTrailerTail}, {0, 1, kTrailerTail / 2});
    trailer.collider_check0 = root.AddChild("corner", {-1.2, 0, 0});
    trailer.collider_check1 = root.AddChild("corner", {1.2, 0, 0});
    trailer.collider_check2 = root.AddChild("corner", {-1.2, 0, kTrailerTail});
    trailer.collider_check3 = root.AddChild("corner", {1.2, 0, kTrailerTail});
    for (auto* lamps : {&trailer.ref_stop_lights, &trailer.ref_blinkers_left, &trailer.ref_pozitii_spate})
        lamps->emplace_back(root.AddChild("lamp", {0, 0, kTrailerTail}, Yaw(180)));
    return trailer;
}

void BuildBareDoubleSet(Object& root) {
    Trailer& first = BuildBareTrailer(root.AddChild("first"));
    Trailer& second = BuildBareTrailer(root.AddChild("second", kSecondHitch));
    // The hitch on the first trailer is given the same offset as the second trailer's root, so the
    // joint starts without strain.
    CoupleTrailer(first.Owner(), kSecondHitch, second.Owner());
    auto& set = root.Add<Trailers>();
    set.trailers = {first, second};
    set.firstTrailer = first.Owner();
}

std::string TrailerPath(int cargo_id) { return fmt::format("Trailers/trailer{}", cargo_id); }

}  // namespace

TruckPark::TruckPark(const AppOptions& options) : app(options) {
    RegisterBareTrailers();
    The<Scenes>().Register("TruckPark", [](Scene&) {
        AddVehicleResources();
        BuildTestTrack({}, 8000);
    });
    The<Scenes>().Load("TruckPark");
    app.engine.RunFrame();
}

Vehicle& TruckPark::AddTruck(int truck_id, VehicleMode mode, const Pose& pose) {
    auto& truck = Instantiate(fmt::format("Trucks/truck{}", truck_id), pose).Require<Vehicle>();
    truck.InitVehicle(mode);
    return truck;
}

void RegisterBareTrailers() {
    The<Art>().RegisterObject(TrailerPath(TruckPark::kBareTrailer), BuildBareTrailer);
    The<Art>().RegisterObject(TrailerPath(TruckPark::kBareDoubleSet), BuildBareDoubleSet);
}

// The trailer is set down `gap` behind the truck's coupling and turned to its heading. Init goes
// through IAttachable, which lets a single trailer and a double set be parked by the same call.
Trailer& ParkTrailerBehind(Vehicle& truck, int cargo_id, double gap) {
    const Vec3 king_pin = truck.ref_trailer_attach->Position() - truck.Owner().Forward() * gap;
    Object& train = Instantiate(TrailerPath(cargo_id), {king_pin, Yaw(truck.Owner().Heading())});
    train.Require<IAttachable>().Init(false);
    return *train.GetInTree<Trailer>();
}

// Sets the whole rig moving at one speed, since a trailer left standing would tear at the
// coupling. The wheels are spun to match, or they would start by skidding: at 10 m/s a wheel of
// radius 0.5 gets 20 radians a second.
void SetRolling(Vehicle& truck, double kmh) {
    const double speed = kmh / kKmhPerMps;
    for (RigidBody* body : BodiesOfRig(truck.Owner())) {
        body->SetVelocity(truck.Owner().Forward() * speed);
        for (Wheel* wheel : body->Owner().Require<Axles>().allWheels) wheel->angularVelocity = speed / wheel->radius;
    }
}

void Hit(Component& victim, int layer, int point_count) {
    const Object& body = victim.Owner();
    // High above the track, where the obstacle's own collider meets nothing. The contact is handed
    // to the victim directly, with `point_count` copies of one point ahead of the body.
    Object& obstacle = NewObject("obstacle", {kUp * 500});
    obstacle.SetLayer(layer);
    const std::vector<ContactPoint> points(point_count, {body.TransformPoint({0.8, 1.5, 3}), -body.Forward()});
    victim.OnContact({*body.GetInTree<Collider>(), obstacle.Add<SphereCollider>(1), body.Forward() * -10, points});
}

}  // namespace fw
