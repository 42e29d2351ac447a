#pragma once

#include "engine/scene/component.h"

namespace fw {

class CarDynamics;
class RigidBody;

// Presses the vehicle down, and holds it back, at its object's place.
class Wing final : public Component {
public:
    double dragCoefficient = 0.05;
    int angleOfAttack = 1;  // the downforce is so many times the drag
    double area = 1;        // m²

private:
    void OnStart() override;
    void OnStep() override;

    Handle<RigidBody> body_;
    Handle<CarDynamics> dynamics_;
};

}  // namespace fw
