/*
 * Turns a tractor's measures and the chassis data into a working drive. Engine and gearbox are
 * fitted first, because the air drag is worked out from their torque and gear ratios: within
 * bounds, the body gets as much drag as the engine can still overcome at the stated top speed.
 * Tractors faster than a threshold in the data also get a wing and a driving aid.
 */
#include "content/vehicles/tractor_drive.h"

#include "content/vehicles/chassis.h"
#include "engine/core/data_file.h"
#include "engine/physics/physics.h"
#include "game/vehicle/physics/aerodynamic_resistance.h"
#include "game/vehicle/physics/arcader.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/physic_materials.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/physics/wing.h"

namespace fw {
namespace {

double TopSpeed(const TractorMeasures& measures) { return measures.top_speed_kmh / kKmhPerMps; }

double WheelRpmAtTopSpeed(const TractorMeasures& measures) {
    // Road speed over radius gives rad/s, and the last division turns that into rpm. At 90 km/h on
    // wheels of 0.5 m: 25 / 0.5 = 50 rad/s, or about 477 rpm.
    return TopSpeed(measures) / measures.wheel_radius / kRadPerSecondPerRpm;
}

void FitEngine(Drivetrain& drivetrain, const TractorMeasures& measures, const DataNode& data) {
    drivetrain.maxPower = drivetrain.initialMaxPower = measures.power;
    drivetrain.maxTorque = drivetrain.initialMaxTorque = measures.torque;
    drivetrain.maxPowerRPM = data.Get<double>("power_rpm");
    drivetrain.maxTorqueRPM = data.Get<double>("torque_rpm");
    drivetrain.minRPM = data.Get<double>("idle_rpm");
    drivetrain.maxRPM = data.Get<double>("red_line_rpm");
    drivetrain.engineInertia = data.Get<double>("inertia");
    drivetrain.revLimiter = true;
}

void FitGearbox(Drivetrain& drivetrain, const TractorMeasures& measures, const DataNode& data) {
    drivetrain.transmission = Drivetrain::Transmissions::XWD;
    drivetrain.gearRatios = data["ratios"].AsList<double>();
    // The overall ratio that has the engine at top_speed_rpm when the tractor reaches top speed.
    // At 1500 rpm against 477 at the wheels it is 3.14. The last entry of the ratios counts as top
    // gear, so the list must not be empty. The cap below stops a slow tractor from getting an ever
    // larger final drive.
    const double top_gear = data.Get<double>("top_speed_rpm") / WheelRpmAtTopSpeed(measures);
    drivetrain.finalDriveRatio =
        std::min(top_gear / drivetrain.gearRatios.back(), data.Get<double>("highest_final_drive"));
    drivetrain.shiftUpRPM = data.Get<double>("shift_up_rpm");
    drivetrain.shiftDownRPM = data.Get<double>("shift_down_rpm");
    drivetrain.engageRPM = data.Get<double>("engage_rpm");
    drivetrain.disengageRPM = data.Get<double>("disengage_rpm");
    // Or a truck that is held on its brakes would rev in reverse.
    drivetrain.autoReverse = false;
}

// What is left of the engine's pull at top speed, once the tyres have had their share, may go to the air.
double AffordableDragArea(const Drivetrain& drivetrain, const TractorMeasures& measures, double air_density,
                          const DataNode& data) {
    const double ratio = drivetrain.gearRatios.back() * drivetrain.finalDriveRatio;
    const double rpm = WheelRpmAtTopSpeed(measures) * ratio;
    const double friction = drivetrain.CalcEngineTorque(drivetrain.maxPowerRPM) * drivetrain.FrictionShare(rpm);
    const double pull = (drivetrain.CalcEngineTorque(rpm) - friction) * ratio / measures.wheel_radius;
    const double rolling = Traction{}.rolling_friction * (measures.mass + data.Get<double>("towed_mass")) * kGravity;
    // Solves drag = 0.5 * density * area * speed squared for the area. With 9000 N of pull after
    // power_share, 4000 N of rolling friction, a density of 1.2 and 25 m/s, that is 5000 / 375 =
    // 13.3. Where friction outweighs the pull the area comes out negative, and the lower bound
    // takes over.
    const double area =
        (pull * data.Get<double>("power_share") - rolling) / (0.5 * air_density * Square(TopSpeed(measures)));
    return Clamp(area, data.Get<double>("lowest"), data.Get<double>("highest"));
}

void AddRacingKit(Object& tractor, const TractorMeasures& measures, const DataNode& data) {
    // Placed at the last axle in the list, so axles_z needs at least one entry.
    Wing& wing = tractor.AddChild("downforce", {0, kHitchHeight, measures.axles_z.back()}).Add<Wing>();
    wing.dragCoefficient = data["wing"].Get<double>("drag_coefficient");
    wing.area = data["wing"].Get<double>("area");
    wing.angleOfAttack = data["wing"].Get<int>("angle_of_attack");
    Arcader& aid = tractor.Add<Arcader>();
    aid.minVelocity = data["aid"].Get<double>("from_kmh");
    aid.overallStrength = data["aid"].Get<double>("strength");
}

}  // namespace

void AddTractorDrive(Object& tractor, const TractorMeasures& measures, const DataNode& chassis_data) {
    VehicleController& controller = tractor.Add<VehicleController>();
    controller.veloSteerTime = chassis_data["steering"].Get<double>("turn_in_time");
    controller.veloSteerReleaseTime = chassis_data["steering"].Get<double>("release_time");

    Drivetrain& drivetrain = tractor.Add<Drivetrain>();
    FitEngine(drivetrain, measures, chassis_data["engine"]);
    FitGearbox(drivetrain, measures, chassis_data["gearbox"]);

    AerodynamicResistance& air = tractor.Add<AerodynamicResistance>();
    // The tractor must carry its CarDynamics before this runs.
    const double air_density = tractor.Require<CarDynamics>().airDensity;
    // Cx is chosen so that Cx * Area equals the affordable drag area.
    air.Cx = AffordableDragArea(drivetrain, measures, air_density, chassis_data["drag"]) / air.Area;

    const DataNode& racing = chassis_data["racing"];
    if (measures.top_speed_kmh > racing.Get<double>("above_kmh")) AddRacingKit(tractor, measures, racing);
}

}  // namespace fw
