// Scenery that a truck can set in motion.
#pragma once

#include "engine/scene/component.h"

namespace fw {

// Its kinematic body is let go when a truck enters its trigger.
class FallingObject : public Component {
    void OnTriggerEnter(Collider& other) override;
};

// A piece of fence that breaks loose, once, when it is hit hard enough.
class Fence : public Component {
public:
    double MinImpactForce = 1;       // kg m/s
    double MassOfFinalObject = 200;  // kg

private:
    void OnContact(const Contact& contact) override;
};

}  // namespace fw
