#pragma once

namespace fw {

class Clutch {
public:
    // One side of the clutch during a step.
    struct Shaft {
        double speed;    // rad/s
        double inertia;  // kg m²
        double impulse;  // that drives it in this step
    };

    double maxTorque = 0;  // Nm
    double speedDiff = 0;  // the engine's lead in the last step, rad/s

    // 0 is open, 1 closed.
    double GetClutchPosition() const { return position_; }
    void SetClutchPosition(double position) { position_ = position; }
    bool IsOpen() const { return position_ == 0; }

    // What it takes from the engine to bring both sides to one speed, as far as the plates can hold.
    double GetDragImpulse(const Shaft& engine, const Shaft& gearbox, double dt);

private:
    double position_ = 0;
};

}  // namespace fw
