#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class Axles;
class RigidBody;
class TireTrail;
class Wheel;
struct Axle;
struct AxleSettings;

// The vehicle as a whole: it fits the wheels from their axles, works the anti-roll bars, and measures speed and load.
class CarDynamics final : public Component {
public:
    // The per-step formulas are tuned for a step of this many seconds, and rescaled for any other.
    static constexpr double kStandardStep = 0.02;

    Handle<Object> centerOfMass;  // a child; without one, "COG" is made where the body has its own
    Handle<TireTrail> skidmarks;
    double frontRearBrakeBalance = 0.65;  // the front's share
    double frontRearHandBrakeBalance = 0;
    double transitionDamperVelo = 0.3;  // m/s
    double dampAbsRoadVelo = 8;         // m/s
    double airDensity = 1.2041;         // kg/m³
    double inertiaFactor = 1;           // scales the body's inertia when it starts
    bool enableForceFeedback = false;   // work out the steered wheels' aligning moments

    double velo = 0;                          // along the body, m/s, never negative
    double frontRearWeightRepartition = 0.5;  // the front wheels' share of the load, to two places
    double factor = 1;                        // 0.25 to 1: lower makes the rear tyres answer small slips more firmly
    double forceFeedback = 0;                 // the steered wheels' mean aligning moment, N m
    double fixedTimeStepScalar = 1;
    double invFixedTimeStepScalar = 1;

    // Forgets all motion of wheels and drive train, as after a teleport.
    void Reset();
    // Gives a wheel the coefficients of a kind of tyre, and returns false, leaving its own, if there is no such kind.
    bool LoadTiresData(Wheel& w, std::string_view tires);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    void MeasureStep();
    void SetWheelsParams();
    AxleSettings SettingsFor(const Axle& axle) const;
    void SetTiresType();
    void WorkAntiRollBars();
    void MeasureBalance();
    void MeasureForceFeedback();
    bool IsBrakedToAHalt() const;
    void HoldWhileBraked();

    Handle<RigidBody> body_;
    Handle<Axles> axles_;
    double load_ratio_ = 0;  // front over rear
    std::optional<Vec2> held_at_;
};

}  // namespace fw
