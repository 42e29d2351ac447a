// Draws cars: those that drive, those that are parked and those that are cargo.
#pragma once

#include "content/vehicles/cars/car_model.h"
#include "content/vehicles/parts/coats.h"

namespace fw {

enum class CarDetail {
    kFine,    // some 800 triangles, with open wheel arches
    kCoarse,  // some 200, wheels included
};

// The middles of a vehicle's right-hand lamps.
struct LampPlaces {
    Vec3 head, front_blinker, tail, rear_blinker;
};

inline constexpr Coat kWindowGlass{Color::Hex(0x1a2630), finish::kGlass};
inline constexpr Coat kNumberPlate{Color::Hex(0xe8e8e0), finish::kEnamel};

// Its paint is white, for a tint to dye.
MeshData CarBodyMesh(const CarModel& model, CarDetail detail);
LampPlaces LampPlacesOf(const CarModel& model);
// Of radius 1 about the origin, and showing its rim towards +x.
void AddCarWheel(MeshBuilder& mesh);
inline constexpr double kWheelHalfWidth = 0.33;

// A coarse one that never moves, at the pen. Any thread may append it.
void AddStillCar(MeshBuilder& mesh, const CarModel& model, const Color& paint);

}  // namespace fw
