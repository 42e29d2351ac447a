#pragma once

#include "engine/scene/object.h"

namespace fw {

class TextMesh;
class Vehicle;

// A pointer that turns about its own z axis. A cab may lack any of them.
class Needle {
public:
    Needle() = default;
    // It rests where it stands, or at `rest` degrees.
    explicit Needle(Object& model) : Needle(model, model.LocalEulerAngles().z) {}
    Needle(Object& model, double rest) : model_(model), rest_(rest) {}

    // Degrees from its rest. Without power it sinks back.
    void Show(double deflection, bool powered) const;

private:
    Handle<Object> model_;
    double rest_ = 0;
};

// The needles and the two digital read-outs of the cab.
class DashBoard : public Component {
public:
    // What the speedometer reads: the body's speed, or the tread's of the driven wheels.
    enum class SpeedoMeterType { RigidBody, Wheel };

    explicit DashBoard(Vehicle& vehicle);

    SpeedoMeterType speedoMeterType = SpeedoMeterType::RigidBody;
    Needle speedometer, tachometer;
    Handle<TextMesh> digitalSpeedoOnBoard, digitalGearOnBoard;

    void SetFuelNeedle(Object& model);

private:
    void OnLateFrame() override;

    Handle<Vehicle> vehicle_;
    Needle fuel_gauge_;
};

}  // namespace fw
