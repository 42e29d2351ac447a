/*
 * Moves the cab's needles and digital read-outs after each frame from the state of the truck and
 * its drivetrain. Needle holds the rest angle and does the turning; DashBoard works out the
 * deflections.
 */
#include "game/vehicle/parts/dash_board.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/render/text_mesh.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kFuelEmptyAngle = -45;
constexpr double kFuelSweep = 90;
constexpr double kRpmPerTachometerUnit = 10;

std::string_view GearLetter(int gear) { return gear == kGearReverse ? "R" : gear == kGearNeutral ? "N" : "D"; }

}  // namespace

void Needle::Show(double deflection, bool powered) const {
    if (!model_) return;
    Vec3 angles = model_->LocalEulerAngles();
    // With power the needle jumps to its reading. Without, it closes a share of the remaining gap
    // equal to the frame time: at 0.02 s, a needle 50 degrees off moves 1 degree.
    angles.z = powered ? rest_ + deflection : LerpAngle(angles.z, rest_, DeltaTime());
    model_->SetLocalEulerAngles(angles);
}

DashBoard::DashBoard(Vehicle& vehicle) : vehicle_(vehicle) {}

void DashBoard::SetFuelNeedle(Object& model) { fuel_gauge_ = Needle(model, kFuelEmptyAngle); }

void DashBoard::OnLateFrame() {
    const Vehicle& truck = *vehicle_;
    const Drivetrain& drivetrain = *truck.drivetrain;
    // It runs while the cab is out of sight too, so that the needles stand right the moment the driver looks.
    if (std::isnan(drivetrain.rpm)) return;
    const bool on = truck.engine_on;
    const double speed = speedoMeterType == SpeedoMeterType::Wheel ? drivetrain.wheelTireVelo : drivetrain.velo;
    const double kmh = std::abs(speed) * kKmhPerMps;

    speedometer.Show(kmh * truck.speedometer_factor, on);
    tachometer.Show(drivetrain.rpm / kRpmPerTachometerUnit * std::max(truck.tachometer_factor, 0.0), on);
    // A half-full tank gives 45 degrees from the rest at -45, so the needle stands at 0.
    fuel_gauge_.Show(kFuelSweep * truck.current_fuel_left / truck.fuel_tank_capacity, on);
    // The cast drops the fraction: 7.9 km/h reads "07".
    if (digitalSpeedoOnBoard) digitalSpeedoOnBoard->SetText(on ? fmt::format("{:02}", static_cast<int>(kmh)) : "");
    if (digitalGearOnBoard) digitalGearOnBoard->SetText(on ? GearLetter(drivetrain.gear) : "P");
}

}  // namespace fw
