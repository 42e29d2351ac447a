/*
 * Turns load and slip into tyre forces with one sine-shaped curve, whose peak, slope and curvature
 * are derived from the coefficients and the load. The table of ideal slips samples the two force
 * functions once, when it is built, and then answers by interpolation. It therefore reflects the
 * coefficients and grips of that moment, and a change to them needs a new table.
 */
#include "game/vehicle/physics/tire_model.h"

#include "engine/core/math.h"

namespace fw {
namespace {

constexpr double kPercent = 100;
constexpr double kWidestSlipRatio = 2;
constexpr double kWidestSlipAngle = 20;
constexpr int kSearchSteps = 400;

// Not a number for a tyre without load.
double MagicFormula(double x, double stiffness, double shape, double peak, double curvature) {
    // Dividing by shape times peak cancels both at zero slip, so the curve starts with the slope
    // `stiffness` whatever its curvature.
    const double bx = stiffness / (shape * peak) * x;
    return peak * std::sin(shape * PseudoAtan(bx - curvature * (bx - PseudoAtan(bx))));
}

// The first slip between -reach and reach at which the force is greatest.
double FindPeak(double reach, const auto& force_at) {
    // A curve that nowhere rises above zero yields 0, and so does one that is not a number, as the
    // comparison then fails.
    double best_slip = 0;
    double best_force = 0;
    for (int step = 0; step < kSearchSteps; ++step) {
        // With 400 steps the grid is 0.01 for a reach of 2 and 0.1 degrees for a reach of 20;
        // `reach` itself is not sampled.
        const double slip = -reach + step * (2 * reach / kSearchSteps);
        if (const double force = force_at(slip); force > best_force) {
            best_force = force;
            best_slip = slip;
        }
    }
    return best_slip;
}

}  // namespace

// An odd function with slope 1 at zero that tends to plus or minus a quarter turn, like the
// arctangent: at 1 it gives about 0.772 instead of 0.785.
double PseudoAtan(double x) {
    const double size = std::abs(x);
    return x * (1 + 1.1 * size) / (1 + (2 / kPi) * (1.1 * x * x + 1.6 * size));
}

TireForce CalcLongitudinalForce(const LongitudinalCoefficients& b, double load, double slip_ratio, double grip) {
    const double peak = grip * (b[1] * load + b[2]) * load;
    const double stiffness = (b[3] * load + b[4]) * load * std::exp(-b[5] * load);
    const double curvature = (b[6] * load + b[7]) * load + b[8];
    return {MagicFormula(kPercent * slip_ratio, stiffness, b[0], peak, curvature), stiffness};
}

TireForce CalcLateralForce(const LateralCoefficients& a, double load, double slip_angle, double inclination,
                           double grip, double rolling) {
    const double peak = grip * (a[1] * load + a[2]) * load;
    // Because of the sine, cornering stiffness grows until the load is about a[4] and falls beyond
    // it.
    const double stiffness = a[3] * std::sin(2 * PseudoAtan(load / a[4])) * (1 - a[5] * std::abs(inclination));
    const double curvature = a[6] * load + a[7];
    const double shift = a[12] * load - a[11] * load * std::abs(rolling * inclination) + a[13];
    return {MagicFormula(slip_angle, stiffness, a[0], peak, curvature) + shift, stiffness};
}

double CalcAligningForce(const AligningCoefficients& c, double load, double slip_angle, double inclination,
                         double grip) {
    const double camber = std::abs(inclination);
    const double peak = grip * (c[1] * load + c[2]) * load;
    const double stiffness = (c[3] * load + c[4]) * load * (1 - c[6] * camber) * std::exp(-c[5] * load);
    const double curvature = ((c[7] * load + c[8]) * load + c[9]) * (1 - c[10] * camber);
    // The curve uses the size of the camber, but this shift keeps its sign, so leaning the other
    // way reverses that part.
    const double shift = (c[14] * load + c[15]) * load * inclination + c[16] * load + c[17];
    return MagicFormula(slip_angle, stiffness, c[0], peak, curvature) + shift;
}

IdealSlipTable::IdealSlipTable(const LateralCoefficients& a, const LongitudinalCoefficients& b, double forward_grip,
                               double sideways_grip) {
    double load = 0;
    for (IdealSlip& entry : entries_) {
        // Raised before sampling, so the first entry is for 0.5 kN rather than no load, and the
        // last for 10 kN.
        load += kLoadStep;
        entry.ratio = FindPeak(kWidestSlipRatio,
                               [&](double ratio) { return CalcLongitudinalForce(b, load, ratio, forward_grip).force; });
        entry.angle = FindPeak(kWidestSlipAngle, [&](double angle) {
            return CalcLateralForce(a, load, angle, 0, sideways_grip, 0).force;
        });
    }
}

IdealSlip IdealSlipTable::At(double load) const {
    // Entry i stands for (i + 1) * 0.5 kN: a load of 1.25 gives 1.5, halfway between entry 1 at 1
    // kN and entry 2 at 1.5 kN.
    const double place = load / kLoadStep - 1;
    // Negated so that a load that is not a number also ends here, before the cast to int.
    if (!(place > 0)) return entries_.front();
    if (place >= static_cast<double>(entries_.size() - 1)) return entries_.back();
    const int below = static_cast<int>(place);
    const IdealSlip& a = entries_[below];
    const IdealSlip& b = entries_[below + 1];
    return {Lerp(a.ratio, b.ratio, place - below), Lerp(a.angle, b.angle, place - below)};
}

}  // namespace fw
