// What makes an object drive. The shared values are in data/vehicles/chassis.yaml.
//
// Call these inside an art builder or Assemble, and add the colliders yourself: solid boxes on kLayerRig that keep
// 0.35 m clear of the road, and one on kLayerRigSensor.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace fw {

class Object;

inline constexpr double kWheelRadius = 0.52;
inline constexpr double kHitchHeight = 1.15;  // of a fifth wheel and a king pin, above the road

// A tractor's origin is on the road, between its axles.
struct TractorMeasures {
    std::vector<double> axles_z = {1.9, -1.9};  // front first: two, three or four
    int steered_axles = 1;
    double hitch_z = -1.3;
    double mass = 5000;    // kg
    double power = 500;    // CV
    double torque = 2500;  // Nm
    // Gearing and drag are chosen so that the truck gets there with a trailer.
    double top_speed_kmh = 130;
    double half_track = 1.02;
    double wheel_radius = kWheelRadius;
};

// A trailer's origin is its king pin, kHitchHeight above the road.
struct TrailerMeasures {
    std::vector<double> axles_z = {-6.5, -7.8, -9.1};  // front first: two or more
    double mass = 7000;
    double half_track = 1.02;
    double wheel_radius = kWheelRadius;
};

// The hub of a wheel, to hang its model on. It stands at ride height, also in a showroom, and springs, steers and
// spins while the vehicle drives. Its axes are the vehicle's on both sides.
struct WheelPivot {
    Object* pivot;
    int axle;  // from the front
    bool left;
};

struct Chassis {
    std::vector<WheelPivot> wheels;  // front first, left before right
    Object* hitch = nullptr;         // a tractor's "ref_trailer_attach"
};

// RigidBody, Axles with their Wheels, PhysicMaterials, CarDynamics, AerodynamicResistance, Drivetrain and
// VehicleController.
Chassis AddTractorChassis(Object& tractor, const TractorMeasures& measures);
// RigidBody, Axles with their Wheels, PhysicMaterials and CarDynamics. For a double set, build two trailers under
// one plain object and join them with CoupleTrailer (game/vehicle/physics/rig.h).
Chassis AddTrailerChassis(Object& trailer, const TrailerMeasures& measures);

}  // namespace fw
