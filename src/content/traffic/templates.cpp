/*
 * Assembles the parts that road vehicles have in common, such as the solid box, wheel colliders,
 * front trigger, sound, shadow and lamp places. AssembleFourWheeler joins them into a car or
 * truck: what collides hangs on the root or right under it, while the shell, the shown wheels and
 * the lamp places belong to the child named body. AI_Car is then given handles to the parts it
 * works with.
 */
#include "content/traffic/templates.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"
#include "game/layers.h"
#include "game/world/traffic/ai_car.h"
#include "game/world/traffic/front_sensor.h"

namespace fw {
namespace {

constexpr double kGroundClearance = 0.3;
constexpr double kWheelSight = 45, kBodySight = 400;  // metres
// The driver sets the speed itself, and the motor only helps.
constexpr double kForwardGrip = 0.1, kSidewaysGrip = 1.1;

Vec3 OnLeft(const Vec3& right) { return {-right.x, right.y, right.z}; }

// Only the place is mirrored; both sides get the same yaw.
void AddPair(Object& body, const char* left_name, const char* right_name, const Vec3& right, double yaw) {
    body.AddChild(left_name, OnLeft(right), Yaw(yaw));
    body.AddChild(right_name, right, Yaw(yaw));
}

}  // namespace

MeshRenderer& AddPaintedMesh(Object& object, const std::string& key, const std::function<MeshData()>& build) {
    Art& art = The<Art>();
    auto& renderer =
        object.Add<MeshRenderer>(art.Shared("Traffic/" + key, [&] { return std::make_shared<Mesh>(build()); }),
                                 art.Shared("Traffic/paint", [] { return MakeMaterial({.shader = Shader::kPaint}); }));
    renderer.casts_shadows = false;
    return renderer;
}

void AddTrafficBody(Object& root, double mass, const Vec3& low, const Vec3& high) {
    root.tag = tag::kTraffic;
    root.SetLayer(kLayerTraffic);
    root.Add<RigidBody>(mass);
    root.Add<BoxCollider>(high - low, (low + high) / 2);
}

WheelCollider& AddWheelCollider(Object& parent, const Vec3& hub, double carried) {
    // With the origin on the road, the height of the hub is also the radius of the wheel.
    auto& wheel = parent.AddChild("wheel_coll", hub).Add<WheelCollider>(hub.y, carried, LayerBit(kLayerRoads));
    wheel.forward_grip = kForwardGrip;
    wheel.sideways_grip = kSidewaysGrip;
    return wheel;
}

FrontSensor& AddFrontSensor(Object& parent, double bumper_z, double width) {
    constexpr double kHeight = 1.6, kBeforeBumper = 0.1;
    Object& sensor = parent.AddChild("front_trigger", kForward * bumper_z);
    // The box reaches from 0.1 ahead of the bumper to exactly kReach ahead of it, and from 0.3 to
    // 1.9 above the road, so on level ground it touches neither the vehicle itself nor the
    // surface.
    const Vec3 size{width, kHeight, FrontSensor::kReach - kBeforeBumper};
    sensor.Add<BoxCollider>(size, Vec3{0, kGroundClearance + kHeight / 2, kBeforeBumper + size.z / 2}).SetTrigger();
    return sensor.Add<FrontSensor>();
}

AudioSource& AddRunningSound(Object& object, const std::string& clip, double full_volume_within) {
    constexpr double kCarries = 12;  // times as far
    auto& sound = object.Add<AudioSource>(The<Art>().Load<AudioClip>("Sounds/" + clip));
    sound.loop = sound.play_on_enable = true;
    sound.blend = 1;
    sound.min_distance = full_volume_within;
    sound.max_distance = kCarries * full_volume_within;
    return sound;
}

Object& AddBlobShadow(Object& parent, double width, double front, double back) {
    // For a front at 2 and a back at -2.4 the place lies at -0.2 and is stretched to a length of
    // 4.4, which the shadow under it inherits.
    Object& place = parent.AddChild("ref_shadow", kForward * ((front + back) / 2));
    place.SetLocalScale({width, 1, front - back});
    return Instantiate("VehicleComponents/shadow_traffic", place);
}

void AddFrontLampPlaces(Object& body, const LampPlaces& places) {
    AddPair(body, "ref_far", "ref_far", places.head, 0);
    AddPair(body, "ref_blinker_left", "ref_blinker_right", places.front_blinker, 0);
}

void AddRearLampPlaces(Object& body, const LampPlaces& places) {
    AddPair(body, "ref_poz_spate", "ref_poz_spate", places.tail, 180);
    AddPair(body, "ref_stop", "ref_stop", places.tail, 180);
    AddPair(body, "ref_blinker_left", "ref_blinker_right", places.rear_blinker, 180);
}

MeshRenderer& AddShownWheel(Object& body, const Vec3& hub, double radius) {
    const double side = Sign(hub.x);
    // Since hub marks the outer face, the middle of the wheel goes inward by half its width, which
    // grows with the radius. The mesh has a radius of 1 and so serves any wheel size; a mirrored
    // one is kept for the left.
    Object& wheel = body.AddChild("wheel", hub - kRight * (side * kWheelHalfWidth * radius));
    wheel.SetLocalScale(Vec3(radius));
    return AddPaintedMesh(wheel, side < 0 ? "left wheel" : "right wheel", [&] {
        MeshBuilder mesh;
        AddCarWheel(mesh.Scale({side, 1, 1}));
        return mesh.Take();
    });
}

void AddDetailLevels(Object& body, MeshRenderer& shell, std::vector<MeshRenderer*> wheels) {
    // The list is a copy, so adding the shell leaves the caller's as it was. The shell has to be
    // in both levels, or the body would be missing close by.
    wheels.push_back(&shell);
    body.Add<LodGroup>().SetLevels({{kWheelSight, wheels}, {kBodySight, {&shell}}});
}

AI_Car& AssembleFourWheeler(Object& root, const FourWheeler& size, const std::string& mesh_key,
                            const std::function<MeshData()>& build_body) {
    const double w = size.half_width;
    AddTrafficBody(root, size.mass, {-w, kGroundClearance, size.back}, {w, size.height, size.front});
    root.Require<RigidBody>().SetCenterOfMass(size.center_of_mass);

    Object& body = root.AddChild("body");
    AddFrontLampPlaces(body, size.lamps);
    AddRearLampPlaces(body, size.lamps);
    body.Add<TrafficLamps>();

    auto& car = root.Add<AI_Car>();
    car.half_width = w;
    car.painted = AddPaintedMesh(body, mesh_key, build_body);
    // Nine tenths of the body's width, which is 2 * w.
    car.front_trigger = AddFrontSensor(root, size.front, 1.8 * w);
    car.engine_sound = AddRunningSound(root, size.engine_clip, 5);
    car.shadow = AddBlobShadow(root, 2 * w, size.front, size.back);

    // The centre of mass shares out the weight. With axles at -1.3 and 1.3 and the centre at 0.13
    // the front bears 1.43 / 2.6 = 0.55, so of 1000 kg each front wheel carries 275 and each rear
    // wheel 225.
    const double front_share = InverseLerp(size.rear_axle, size.front_axle, size.center_of_mass.z);
    std::vector<MeshRenderer*> wheels;
    for (const bool is_front : {true, false})
        for (const double x : {-w, w}) {
            const Vec3 hub{x, size.wheel_radius, is_front ? size.front_axle : size.rear_axle};
            const double carried = size.mass * (is_front ? front_share : 1 - front_share) / 2;
            (is_front ? car.front_wheels : car.rear_wheels).emplace_back(AddWheelCollider(root, hub, carried));
            wheels.push_back(&AddShownWheel(body, hub, size.wheel_radius));
            car.shown_wheels.push_back({wheels.back()->Owner(), is_front});
        }
    AddDetailLevels(body, *car.painted, wheels);
    return car;
}

}  // namespace fw
