// A scooter, a roadster and a faired sports bike, each with its rider.
#include "content/characters/passers_by.h"
#include "content/traffic/templates.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/art.h"
#include "game/world/traffic/ai_bike.h"
#include "game/world/traffic/ai_traffic.h"
#include "game/world/traffic/front_sensor.h"

namespace fw {
namespace {

constexpr double kMass = 260, kHalfWidth = 0.35, kHeight = 1.6;
// The first ones are also the starting tints by kind, so there must be at least kKinds of them.
constexpr Color kPaints[] = {Color::Hex(0x58c0c8), Color::Hex(0xd0261f), Color::Hex(0x2a6fd0), Color::Hex(0xf0b818),
                             Color::Hex(0xf2f2ee)};

struct Bike {
    double wheel_radius, axle;  // the axles are as far ahead of the origin as behind it
    Vec3 hips, grip, footrest;  // the right-hand ones
    double lean;                // of the rider, degrees
    void (*add_bodywork)(MeshBuilder&);

    // Half the bike, from the origin to the tyre's edge: 0.64 + 0.23 = 0.87 for the scooter.
    // BuildBike uses it in both directions.
    double Length() const { return axle + wheel_radius; }
    // The lamps are placed from the grip and the hips, so they follow when a row of kBikes
    // changes; the bodywork's numbers do not.
    Vec3 Headlamp() const { return {0, grip.y - 0.1, grip.z + 0.33}; }
    Vec3 TailLamp() const { return {0, hips.y - 0.16, -axle - 0.2}; }
};

// A shape seen from the side, as (z, y).
void AddSlab(MeshBuilder& mesh, const Coat& coat, const Outline& side, double half_width) {
    // The outlines here climb the back, run forward and come down the front. A new one should turn
    // the same way, so that its faces point as theirs do.
    Use(mesh, coat).Crease(60).Extrude(side, Axis::kX, -half_width, half_width, half_width / 3);
}

void AddScooterBody(MeshBuilder& mesh) {
    AddSlab(mesh, coat::kPaint, {{-0.88, 0.4}, {-0.8, 0.68}, {-0.08, 0.7}, {0.0, 0.26}, {-0.4, 0.26}}, 0.22);
    AddSlab(mesh, coat::kPaint, {{0.38, 0.22}, {0.4, 0.95}, {0.56, 0.95}, {0.62, 0.55}, {0.88, 0.45}, {0.55, 0.36}},
            0.21);
    // The footboard spans z from -0.05 to 0.45, bridging the gap between the rear body, which ends
    // at 0, and the shield, which starts at 0.38 at its foot.
    Use(mesh, coat::kPlastic).Box({0, 0.24, 0.2}, {0.42, 0.06, 0.5});
    mesh.BevelledBox({0, 0.98, -0.8}, {0.38, 0.28, 0.36}, 0.06);
}

void AddEngine(MeshBuilder& mesh) {
    AddSlab(mesh, coat::kSteel, {{-0.28, 0.24}, {-0.3, 0.66}, {0.3, 0.7}, {0.33, 0.24}}, 0.17);
    Use(mesh, coat::kChrome).Cone({0.2, 0.28, -0.1}, {0.22, 0.46, -0.9}, 0.035, 0.06, 6);
    // Ends at the roadster's rear axle, 0.72 back, and within 0.02 of the sports bike's; another
    // axle length would need the beam moved.
    Use(mesh, coat::kFrame).Beam({0, 0.4, -0.2}, {0, 0.32, -0.72}, {0.24, 0.07});
}

void AddRoadsterBody(MeshBuilder& mesh) {
    AddEngine(mesh);
    Use(mesh, coat::kPaint).Ellipsoid({0, 0.82, 0.16}, {0.18, 0.14, 0.32}, 8);
    AddSlab(mesh, coat::kPaint, {{-0.95, 0.66}, {-0.8, 0.76}, {-0.15, 0.74}, {-0.2, 0.6}}, 0.13);
}

void AddSportsBody(MeshBuilder& mesh) {
    AddEngine(mesh);
    AddSlab(mesh, coat::kPaint,
            {{-0.08, 0.22}, {-0.14, 0.84}, {0.12, 0.96}, {0.6, 0.98}, {0.84, 0.76}, {0.42, 0.6}, {0.36, 0.22}}, 0.22);
    AddSlab(mesh, coat::kPaint, {{-0.95, 0.8}, {-0.9, 0.94}, {-0.15, 0.76}, {-0.25, 0.6}}, 0.13);
    AddSlab(mesh, kWindowGlass, {{0.46, 0.97}, {0.45, 1.14}, {0.66, 0.94}}, 0.13);
}

// The position is the kind: it picks the object's name, the rider and the first paint, so
// reordering the rows changes which bike a name gives.
constexpr Bike kBikes[AI_TrafficBikes::kKinds] = {
    {0.23, 0.64, {0, 0.87, -0.28}, {0.28, 1.07, 0.27}, {0.14, 0.35, 0.16}, 6, AddScooterBody},
    {0.31, 0.72, {0, 0.9, -0.3}, {0.32, 1.08, 0.3}, {0.24, 0.38, -0.08}, 16, AddRoadsterBody},
    {0.31, 0.7, {0, 0.92, -0.3}, {0.28, 0.96, 0.42}, {0.25, 0.44, -0.28}, 40, AddSportsBody},
};

MeshData FrameMesh(const Bike& bike) {
    MeshBuilder mesh;
    bike.add_bodywork(mesh);
    Use(mesh, coat::kRubber).BevelledBox(bike.hips + Vec3{0, -0.14, -0.12}, {0.3, 0.1, 0.66}, 0.04);
    const Vec3 stem{0, bike.grip.y - 0.03, bike.grip.z + 0.14};
    // Only the right-hand half is written out; Mirrored adds the left.
    mesh.Mirrored([&] {
        Use(mesh, coat::kPlastic).Cylinder(stem, bike.grip + Vec3{0.07, 0, 0.05}, 0.02, 4);
        Use(mesh, coat::kAluminium)
            .Cylinder(stem + kRight * 0.09, {0.09, bike.wheel_radius, bike.axle}, 0.025, 4, kNoCaps);
    });
    Use(mesh, coat::kPlastic).Cone(bike.Headlamp() - kForward * 0.18, bike.Headlamp(), 0.05, 0.095, 8);
    // Set 0.005 ahead of the cone's end, as two faces in one plane would flicker.
    Use(mesh, coat::kWhiteLed).Disc(bike.Headlamp() + kForward * 0.005, kForward, 0.08, 8);
    Use(mesh, coat::kRedLens).Box(bike.TailLamp(), {0.16, 0.06, 0.08});
    return mesh.Take();
}

MeshData WheelMesh() {
    constexpr double kTyreHalfWidth = 0.22;
    MeshBuilder mesh;
    // The width is a share of the radius, since AddWheels scales the mesh by it: 0.22 times 0.31
    // is a half-width of about 0.068.
    mesh.Mirrored([&] { AddCarWheel(mesh.Scale({kTyreHalfWidth / kWheelHalfWidth, 1, 1})); });
    return mesh.Take();
}

void AddWheels(Object& root, AI_Bike& rider, const Bike& bike) {
    for (const bool is_front : {true, false}) {
        const Vec3 hub{0, bike.wheel_radius, is_front ? bike.axle : -bike.axle};
        (is_front ? rider.front_wheels : rider.rear_wheels).emplace_back(AddWheelCollider(root, hub, kMass / 2));
        // The collider hangs from the root and the shown wheel from the body, so a body that sways
        // takes the wheel with it but not the collider.
        Object& wheel = rider.body->AddChild("wheel", hub);
        wheel.SetLocalScale(Vec3(bike.wheel_radius));
        AddPaintedMesh(wheel, "bike wheel", WheelMesh);
        rider.shown_wheels.push_back({wheel, is_front});
    }
}

void BuildBike(Object& root, int kind) {
    constexpr double kSwayDamping = 4;
    const Bike& bike = kBikes[kind];
    // The box starts 0.3 above the road, leaving the space below to the wheel colliders.
    AddTrafficBody(root, kMass, {-kHalfWidth, 0.3, -bike.Length()}, {kHalfWidth, kHeight, bike.Length()});
    // Kept below both wheel hubs, as a body this narrow on two wheels in line would otherwise tip
    // over easily.
    root.Require<RigidBody>().SetCenterOfMass({0, 0.1, 0});
    root.Require<RigidBody>().SetAngularDrag(kSwayDamping);

    Object& body = root.AddChild("body");
    body.AddChild("ref_far", bike.Headlamp());
    for (const char* name : {"ref_poz_spate", "ref_stop"})
        body.AddChild(name, bike.TailLamp() - kForward * 0.05, Yaw(180));
    body.Add<TrafficLamps>();

    auto& rider = root.Add<AI_Bike>();
    // Must be set before AddWheels, which hangs the shown wheels from it.
    rider.body = body;
    rider.half_width = 2 * kHalfWidth;
    rider.normal_max_speed = 11;
    rider.paints.assign(std::begin(kPaints), std::end(kPaints));
    rider.painted = AddPaintedMesh(body, fmt::format("bike{}", kind), [&] { return FrameMesh(bike); });
    rider.painted->tint = kPaints[kind];
    rider.front_trigger = AddFrontSensor(root, bike.Length(), 3 * kHalfWidth);
    rider.engine_sound = AddRunningSound(root, "bike_engine", 4);
    rider.shadow = AddBlobShadow(root, kHalfWidth, bike.Length(), -bike.Length());
    // The rider's object sits at the hips, so grip and footrest are given from there: the
    // roadster's grip becomes {0.32, 0.18, 0.6}.
    rider.driver_animator = AddRider(body.AddChild("rider", bike.hips), kind,
                                     {bike.grip - bike.hips, bike.footrest - bike.hips, bike.lean}, bike.hips.y);
    AddWheels(root, rider, bike);
}

}  // namespace

void RegisterBikes() {
    // The kind is captured by value, as the loop may be long over when an object is built.
    for (int kind = 0; kind < AI_TrafficBikes::kKinds; ++kind)
        The<Art>().RegisterObject(fmt::format("Traffic/bike{}", kind), [kind](Object& root) { BuildBike(root, kind); });
}

}  // namespace fw
