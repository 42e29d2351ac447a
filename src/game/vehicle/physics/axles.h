#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/vehicle/physics/tire_parameters.h"

namespace fw {

class Wheel;

// What an axle hands to each of its wheels when the vehicle starts.
struct AxleSettings {
    double suspensionTravel = 0.2;  // m
    double suspensionRate = 20000;  // N/m
    double bumpRate = 4000;         // N s/m
    double reboundRate = 4000;
    double fastBumpFactor = 0.3;  // of the rate, beyond the dampers' transition speed
    double fastReboundFactor = 0.3;
    double antiRollBarRate = 10000;     // N/m
    double brakeFrictionTorque = 1500;  // Nm
    double handbrakeFrictionTorque = 0;
    double maxSteeringAngle = 0;
    double forwardGripFactor = 1;
    double sidewaysGripFactor = 1;
    double camber = 0;
    std::string tires = "competition_front";  // the kind's name
    double tiresPressure = 200;               // kPa
    double optimalTiresPressure = 200;
};

struct Axle : AxleSettings {
    Wheel* leftWheel = nullptr;
    Wheel* rightWheel = nullptr;
    std::vector<Wheel*> wheels;  // those of the two that exist
    bool powered = false;
};

// A vehicle's wheels. They are objects of its own tree, and live as long as it does.
class Axles final : public Component {
public:
    Axle frontAxle;
    Axle rearAxle;
    std::vector<Axle> otherAxles;
    std::vector<Wheel*> allWheels;  // front, rear, then the others

    // Visits the axles in that same order.
    template <typename Visit>
    void ForEachAxle(Visit&& visit) {
        visit(frontAxle);
        visit(rearAxle);
        for (Axle& axle : otherAxles) visit(axle);
    }
    // Fills the lists of wheels from each axle's left and right.
    void SetWheels();

private:
    void OnCreate() override { SetWheels(); }
    void OnStart() override { CheckWheels(); }
    void CheckWheels() const;
};

}  // namespace fw
