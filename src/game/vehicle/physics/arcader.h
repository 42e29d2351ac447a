#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class Axles;
class CarDynamics;
class RigidBody;

// A driving aid that cheats: a sliding vehicle gets a lower centre of mass, more grip and a straightening torque.
class Arcader final : public Component {
public:
    double minVelocity = 35;  // km/h
    double overallStrength = 0.5;
    double COGHelperStrength = 1;
    double torqueHelperStrength = 1;
    double gripHelperStrength = 1;

private:
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override { ResetParameters(); }

    bool HasVehicle() const;
    double WorstLateralSlip() const;
    void COGHelper(double sliding);
    void TorqueHelper(double lateral_slip);
    void GripHelper(double sliding, double extra_kmh);
    void ResetParameters();

    Handle<RigidBody> body_;
    Handle<CarDynamics> dynamics_;
    Handle<Axles> axles_;
    Vec3 center_of_mass_{};  // as built
};

}  // namespace fw
