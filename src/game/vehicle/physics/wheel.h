#pragma once

#include <functional>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/vehicle/physics/axles.h"
#include "game/vehicle/physics/physic_materials.h"
#include "game/vehicle/physics/tire_model.h"
#include "game/vehicle/physics/tire_trail.h"

namespace fw {

class CarDynamics;
class Drivetrain;
class RigidBody;

// Wheels of further axles count as FRONT_LEFT.
enum class WheelPos { FRONT_LEFT, FRONT_RIGHT, REAR_LEFT, REAR_RIGHT };

// A sprung wheel on a ray, cast down from its object: the top of the suspension. It rests while its body is kinematic.
class Wheel final : public Component {
public:
    // Set before it starts
    WheelPos wheelPos = WheelPos::FRONT_LEFT;
    Handle<Object> model;         // a child that springs, steers and spins
    Handle<Object> caliperModel;  // one that does not spin
    LayerMask my_Layer_mask = kAllLayers;
    double mass = 50;  // kg
    double radius = 0.34;
    double rimRadius = 0;  // 0 for the usual share of the radius
    double width = 0.2;
    double rotationalInertia = 0;  // kg m²; at least that of a disc
    bool tirePressureEnabled = true;
    bool tirePuncture = false;
    // The tyre's coefficients, unless its axle names a kind that is known.
    LateralCoefficients a = {1.5,   -40,     1600,  2600, 8.7,   0.014, -0.24, 1,
                             -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8,  -2.4};
    LongitudinalCoefficients b = {1.5, -80, 1950, 23.3, 390, 0.05, 0, 0.055, -0.024, 0.014, 0.26};
    AligningCoefficients c = {2.2,  -3.9,  -3.9,  -1.26,   -8.2,  0.025, 0,      0.044, -0.58,
                              0.18, 0.043, 0.048, -0.0035, -0.18, 0.14,  -1.029, 0.27,  -1.1};
    // Called when the spring has been pressed hard and lets go again.
    std::function<void()> on_suspension_sound;

    // Commands for the next step
    double brake = 0;
    double handbrake = 0;
    double steering = 0;
    double antiRollBarForce = 0;
    double drivetrainInertia = 0;
    double lockingTorqueImpulse = 0;
    double gripAssistance = 0;  // added to the surface's grip

    // Results of the last step
    bool onGroundDown = false;
    bool rimScraping = false;
    RayHit hitDown;
    const SurfaceMaterial* physicMaterial = nullptr;  // under it; none on roads
    double compression = 0;                           // m
    double normalForce = 0;                           // N
    double angularVelocity = 0;                       // rad/s
    double wheelTireVelo = 0;                         // of the tread, m/s
    double wheelImpulse = 0;                          // with which road and brakes turn the drive shaft
    double slipRatio = 0;
    double idealSlipRatio = 0;
    double longitudinalSlip = 0;  // 1 at the peak of grip
    double lateralSlip = 0;
    double slipVelo = 0;        // m/s
    double m_gripMaterial = 1;  // all that scales the grip: ground, pressure and load
    double Mz = 0;              // aligning moment, N m; only worked out for steered wheels with force feedback
    double Fx = 0;              // the road's force along the tread, N
    double Fy = 0;              // and across it
    double slipAngle = 0;       // degrees

    // Takes its axle's settings, as they apply to this wheel.
    void Fit(const AxleSettings& settings);
    // Finds, by load, the slips at which the tyre grips best, from its coefficients as they now are.
    void CalculateIdealSlipRatioIdealSlipAngle();
    const AxleSettings& Settings() const { return axle_; }
    // Forgets spin and slip, as after a teleport.
    void Reset();

private:
    // The wheel against the road, for the length of one step.
    struct Footing {
        double dt;
        Vec3 position;
        Vec3 hub;
        Vec3 up;
        Vec3 right;  // steered
        Vec3 velocity;
        Vec3 right_on_road;
        Vec3 forward_on_road;
        double cos;         // between `up` and the road's normal
        double road_speed;  // along `forward_on_road`
        double friction_torque;
        double inertia;
    };

    struct RoadMotion {
        double forward;  // m/s
        double sideways;
        double inclination;
    };

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

    // wheel.cpp
    bool IsRolling() const;
    bool IsFront() const { return wheelPos == WheelPos::FRONT_LEFT || wheelPos == WheelPos::FRONT_RIGHT; }
    Footing FindFooting() const;
    void Fly(const Footing& footing);
    void Roll(Footing& footing);
    double SpinAfter(const Footing& footing, double road_torque_impulse) const;
    void HoldOnSlope(const Footing& footing);
    double BrakeHoldFactor() const;
    void LeanOnSidewall();

    // wheel_suspension.cpp
    bool UsesPressure() const { return tirePressureEnabled && axle_.tiresPressure != 0 && !tirePuncture; }
    void SetTireStiffness();
    void ListenToSuspension();
    // Sets `normalForce`, and returns the spring's and the damper's part of it.
    double Suspend(const Footing& footing);
    double TireForce();
    double SuspensionForce(double velocity_change, double tire_force, double dt);
    double BumpStopForce(const Footing& footing, double over_travel) const;

    // wheel_tire.cpp
    Vec3 RoadForce(Footing& footing);
    void UpdateSlip(const RoadMotion& motion, const IdealSlip& ideal, double dt);
    void CalcForces(const RoadMotion& motion, double dt);
    double PressureGrip() const;

    // wheel_looks.cpp
    void CalcWheelMovement();
    void MeasureSliding(const Footing& footing);
    void CalcSkidmarks();
    void CalcSkidSmoke();

    Handle<RigidBody> body_;
    Handle<CarDynamics> dynamics_;
    Handle<Axles> axles_;
    Handle<Drivetrain> drivetrain_;
    Handle<PhysicMaterials> materials_;
    AxleSettings axle_;

    double radius_loaded_ = 0;
    double spring_length_ = 0;
    double normal_velocity_ = 0;
    double deflection_velocity_ = 0;
    double vertical_stiffness_ = 0;  // of the tyre, N/m
    double lateral_stiffness_ = 0;   // 0 without the pressure model
    double tire_damping_ = 0;
    bool returned_suspension_ = true;

    IdealSlipTable ideal_slips_;
    Traction traction_;
    double differential_slip_ratio_ = 0;
    double tan_slip_angle_ = 0;
    double relax_long_ = 0;
    double relax_lat_ = 0;

    double spin_angle_ = 0;  // radians
    double smoke_velo_ = 0;
    int last_skid_ = TireTrail::kNewStrip;
    Random smoke_random_{1};
};

}  // namespace fw
