// Zones that answer to the collider tagged "Windshield".
#pragma once

#include "engine/scene/object.h"

namespace fw {

class WindshieldTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

private:
    virtual void OnWindshield(bool inside) = 0;
};

// Hides an object while the windscreen is inside.
class Trigger_Off : public WindshieldTrigger {
public:
    Handle<Object> particula;

private:
    void OnWindshield(bool inside) override { particula->SetActive(!inside); }
};

// Its object's particles are born only while the windscreen is inside.
class Trigger_Particle : public WindshieldTrigger {
    void OnWindshield(bool inside) override;
};

// Fades its object's widget away for good.
class alpha_object : public WindshieldTrigger {
public:
    double duration = 5;  // game seconds

private:
    void OnWindshield(bool inside) override;
    Routine FadeAway();
};

}  // namespace fw
