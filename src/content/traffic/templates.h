// What the pooled vehicles are put together from.
#pragma once

#include <functional>

#include "content/vehicles/cars/car_body.h"
#include "engine/scene/object.h"

namespace fw {

class AI_Car;
class AudioSource;
class FrontSensor;
class MeshRenderer;
class WheelCollider;

void RegisterCars();
void RegisterLorries();
void RegisterBikes();
void RegisterRailVehicles();
void RegisterWalkers();

inline constexpr double kWalkerSight = 75;  // metres

// All who name one key share the mesh. Its paint takes the renderer's tint.
MeshRenderer& AddPaintedMesh(Object& object, const std::string& key, const std::function<MeshData()>& build);
// Makes the object a body of the traffic, with one solid box.
void AddTrafficBody(Object& root, double mass, const Vec3& low, const Vec3& high);
// `parent` has its origin on the road.
WheelCollider& AddWheelCollider(Object& parent, const Vec3& hub, double carried);
FrontSensor& AddFrontSensor(Object& parent, double bumper_z, double width);
AudioSource& AddRunningSound(Object& object, const std::string& clip, double full_volume_within);
Object& AddBlobShadow(Object& parent, double width, double front, double back);

// The places of TrafficLamps, on both sides.
void AddFrontLampPlaces(Object& body, const LampPlaces& places);
void AddRearLampPlaces(Object& body, const LampPlaces& places);

// A wheel that can be seen to turn. Its outer face is at `hub`.
MeshRenderer& AddShownWheel(Object& body, const Vec3& hub, double radius);
// Close by the body and its wheels are drawn, then the body alone.
void AddDetailLevels(Object& body, MeshRenderer& shell, std::vector<MeshRenderer*> wheels);

// The measures of a car or a truck, whose origin is on the road.
struct FourWheeler {
    double mass;
    Vec3 center_of_mass;
    double half_width, height, front, back;
    double front_axle, rear_axle, wheel_radius;
    LampPlaces lamps;
    const char* engine_clip;
};
AI_Car& AssembleFourWheeler(Object& root, const FourWheeler& measures, const std::string& mesh_key,
                            const std::function<MeshData()>& build_body);

}  // namespace fw
