// Pacejka's Magic Formula. Loads are in kN, slip ratios are fractions, angles are in degrees and forces in N.
#pragma once

#include <array>

#include "game/vehicle/physics/tire_parameters.h"

namespace fw {

double PseudoAtan(double x);

struct TireForce {
    double force;
    double stiffness;  // the curve's slope at no slip
};

TireForce CalcLongitudinalForce(const LongitudinalCoefficients& b, double load, double slip_ratio, double grip);
// `rolling` is 0 for a standing tyre, which has no camber thrust, and 1 from 1 cm/s on.
TireForce CalcLateralForce(const LateralCoefficients& a, double load, double slip_angle, double inclination,
                           double grip, double rolling);
// The moment, in N m, with which the tyre turns itself back towards where it rolls.
double CalcAligningForce(const AligningCoefficients& c, double load, double slip_angle, double inclination,
                         double grip);

struct IdealSlip {
    double ratio = 0;
    double angle = 0;
};

// The slips at which a tyre grips best, by load.
class IdealSlipTable {
public:
    IdealSlipTable() = default;
    IdealSlipTable(const LateralCoefficients& a, const LongitudinalCoefficients& b, double forward_grip,
                   double sideways_grip);

    IdealSlip At(double load) const;

private:
    static constexpr double kLoadStep = 0.5;

    std::array<IdealSlip, 20> entries_;
};

}  // namespace fw
