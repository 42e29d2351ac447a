#include "game/vehicle/physics/engine_curve.h"

namespace fw {

// Two parabolas that meet at the peak: one from nothing at rest, one through the torque at peak power.
double EngineCurve::CalcEngineTorque(double rpm) const {
    if (rpm < 0) return 0;
    if (rpm < maxTorqueRPM) return maxTorque * (1 - Square(rpm / maxTorqueRPM - 1));
    const double at_peak_power = maxPower * kWattsPerCv / (maxPowerRPM * kRadPerSecondPerRpm);
    const double past_peak = (rpm - maxTorqueRPM) / (maxPowerRPM - maxTorqueRPM);
    return std::max(maxTorque - (maxTorque - at_peak_power) * Square(past_peak), 0.0);
}

double EngineCurve::FrictionShare(double rpm) const {
    const double at_rest = Lerp(1, 0.1, rpm / minRPM);
    return engineFrictionFactor * (at_rest + (1 - at_rest) * rpm / maxRPM);
}

}  // namespace fw
