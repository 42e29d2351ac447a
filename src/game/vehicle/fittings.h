// What trucks and trailers do alike when they are put together, or hit something.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"

namespace fw {

class Object;
class ParticleSystem;
struct Contact;

// The two lowest device classes get plain glass and matt wheels, and no blob shadows, dust or flowing rain.
bool IsBasicDevice();

// An instance of "VehicleComponents/<name>" at `place`.
Object& AddVehicleComponent(std::string_view name, Object& place);
std::string VehicleComponentPath(std::string_view name);

// Wheel models are drawn for the left-hand side: `turned` puts one round, half a turn about the vertical.
Object& AddWheelModel(const std::string& path, Object& pivot, bool turned);

// For a vehicle that is only looked at.
void DisableWheelPhysics(const Object& vehicle);
void SpinPivots(const std::vector<Handle<Object>>& pivots, double degrees);

// An effect that is under way runs on.
void SetRunning(ParticleSystem& effect, bool on);

// Whether it is more than a touch of the road or of the driver on foot, or for a truck of a truck or a trailer.
bool IsCrash(const Contact& contact, bool to_trailer);
void ThrowSparks(const Contact& contact);

}  // namespace fw
