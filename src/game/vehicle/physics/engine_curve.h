#pragma once

#include "engine/core/math.h"

namespace fw {

inline constexpr double kRadPerSecondPerRpm = kPi / 30;
inline constexpr double kWattsPerCv = 735.8;

// An engine's design values. Power and torque may be changed while it runs.
struct EngineCurve {
    double maxPower = 210;  // CV
    double maxPowerRPM = 5000;
    double maxTorque = 360;  // Nm
    double maxTorqueRPM = 2500;
    double minRPM = 1000;
    double maxRPM = 6000;
    double engineFrictionFactor = 0.25;  // of the torque at peak power

    // At full throttle, before friction, in Nm.
    double CalcEngineTorque(double rpm) const;
    // Friction, as a share of the torque at peak power.
    double FrictionShare(double rpm) const;
};

}  // namespace fw
