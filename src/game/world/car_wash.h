#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fw {

class ParticleSystem;
class Vehicle;

// A gantry of brushes that runs along a standing truck and back.
class CarWash : public Component {
public:
    Handle<Vehicle> vehicle;                     // the truck being washed
    Handle<Object> perie_l, perie_r, perie_top;  // the brushes
    Handle<Object> baza;                         // the gantry; it travels along its parent's z
    Handle<Object> start_point, end_point;
    std::vector<Handle<ParticleSystem>> water_particles;

    // Starts a wash. At its end the truck hears WashVehicle(false).
    void Init();
    bool IsWashing() const { return state_ != State::kIdle; }

private:
    enum class State { kIdle, kForward, kBack };

    void OnCreate() override { Particles(false); }
    void OnLateFrame() override;
    void Particles(bool play);
    // True on arrival.
    bool MoveGantry(double step, const Object& goal);
    void EndWash();
    void SpinBrushes();

    State state_ = State::kIdle;
};

}  // namespace fw
