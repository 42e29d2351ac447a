/*
 * Slows a body by air drag, scaled by a shape coefficient and an area.
 */
#pragma once

#include "engine/scene/component.h"

namespace fw {

class CarDynamics;
class RigidBody;

class AerodynamicResistance final : public Component {
public:
    double Cx = 0.3;
    double Area = 1.858;  // m²

private:
    void OnStart() override;
    void OnStep() override;

    Handle<RigidBody> body_;
    // May be missing; there is then no drag.
    Handle<CarDynamics> dynamics_;
};

}  // namespace fw
