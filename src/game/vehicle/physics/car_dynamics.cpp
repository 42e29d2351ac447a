/*
 * Fits the wheels once at the start, then measures and corrects the whole vehicle in each step.
 * The start puts the centre of mass in place before the first measurement, then passes axle
 * settings and tyre data to the wheels. A step first refreshes speed and the step-length scalars,
 * then gives the wheels their anti-roll forces and sums up their loads and aligning moments.
 * Holding a braked vehicle comes last because it overwrites the body's velocity.
 */
#include "game/vehicle/physics/car_dynamics.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kLeastBalanceFactor = 0.25;
constexpr double kHoldingSpeed = 0.3;   // m/s
constexpr double kHoldingBrake = 0.1;   // of the pedal's travel
constexpr double kHoldingSlack = 0.02;  // m; pushed further, the vehicle is held where it then stands
constexpr double kHoldingTime = 0.1;    // s in which it is drawn back

// An axle without wheels bears nothing, which also avoids a division by zero.
double MeanLoad(const Axle& axle) {
    double sum = 0;
    for (const Wheel* wheel : axle.wheels) sum += wheel->normalForce;
    return axle.wheels.empty() ? 0 : sum / static_cast<double>(axle.wheels.size());
}

}  // namespace

void CarDynamics::OnCreate() {
    body_ = Owner().Require<RigidBody>();
    axles_ = Owner().Require<Axles>();
}

void CarDynamics::OnStart() {
    if (inertiaFactor != 1) body_->ScaleInertia(inertiaFactor);
    // Must come before MeasureStep, which reads this child's position in every step.
    if (!centerOfMass) centerOfMass = Owner().AddChild("COG", body_->CenterOfMass());
    MeasureStep();
    SetWheelsParams();
    SetTiresType();
}

void CarDynamics::OnStep() {
    MeasureStep();
    WorkAntiRollBars();
    MeasureBalance();
    MeasureForceFeedback();
    HoldWhileBraked();
}

void CarDynamics::Reset() {
    velo = 0;
    held_at_.reset();
    for (Wheel* wheel : Owner().Require<Axles>().allWheels) wheel->Reset();
    if (Drivetrain* drivetrain = Owner().Get<Drivetrain>()) drivetrain->Reset();
}

void CarDynamics::MeasureStep() {
    body_->SetCenterOfMass(centerOfMass->LocalPosition());
    // A step of 0.01 s gives 2 here and 0.5 for the inverse.
    fixedTimeStepScalar = kStandardStep / The<Clock>().step_time;
    invFixedTimeStepScalar = 1 / fixedTimeStepScalar;
    velo = std::abs(glm::dot(body_->Velocity(), Owner().Forward()));
}

void CarDynamics::SetWheelsParams() {
    // SettingsFor relies on both shares lying within 0 to 1; beyond that, one axle would get a
    // negative torque.
    frontRearBrakeBalance = Clamp01(frontRearBrakeBalance);
    frontRearHandBrakeBalance = Clamp01(frontRearHandBrakeBalance);
    axles_->ForEachAxle([&](const Axle& axle) {
        for (Wheel* wheel : axle.wheels) {
            // Made afresh for each wheel, so that the mirrored camber of the right one does not
            // reach the others.
            AxleSettings settings = SettingsFor(axle);
            if (wheel == axle.rightWheel) settings.camber = -settings.camber;
            wheel->Fit(settings);
        }
    });
}

void CarDynamics::SetTiresType() {
    axles_->ForEachAxle([&](const Axle& axle) {
        bool found = true;
        // The load stands before `found`, so that one failure does not keep the remaining wheels
        // from being worked out.
        for (Wheel* wheel : axle.wheels) found = LoadTiresData(*wheel, axle.tires) && found;
        if (found) return;
        if (&axle == &axles_->frontAxle)
            LogWarning("Torqline: Tires \"{}\" not found. Using standard tires data on front axle ({})", axle.tires,
                       Owner().name);
        else if (&axle == &axles_->rearAxle)
            LogWarning("Torqline: Tires \"{}\" not found. Using standard tires data on rear axle ({})", axle.tires,
                       Owner().name);
        else
            LogWarning("Torqline: Tires  \"{}\" not found. Using standard tires data on other axle ({})", axle.tires,
                       Owner().name);
    });
}

bool CarDynamics::LoadTiresData(Wheel& w, std::string_view tires) {
    const std::optional<Tires> kind = TiresNamed(tires);
    if (kind) {
        const TireParameters& parameters = ParametersOf(*kind);
        w.a = parameters.a;
        w.b = parameters.b;
        // A kind without `c` leaves the wheel's own value in place.
        if (parameters.c) w.c = *parameters.c;
    }
    // Needed for an unknown kind too, as the ideal slips follow from whatever coefficients the
    // wheel has.
    w.CalculateIdealSlipRatioIdealSlipAngle();
    return kind.has_value();
}

AxleSettings CarDynamics::SettingsFor(const Axle& axle) const {
    AxleSettings settings = axle;
    const bool front = &axle == &axles_->frontAxle;
    // Axles are told apart by address, so a copy would count as neither front nor rear and get no
    // balance.
    if (!front && &axle != &axles_->rearAxle) return settings;
    // The axle that a balance favours brakes in full, and the other less.
    const auto strength = [&](double front_share) {
        // A front share of 0.65 gives the front min(1.3, 1) = 1 and the rear 0.7. At 0.5 both
        // brake in full.
        return std::min(2 * (front ? front_share : 1 - front_share), 1.0);
    };
    settings.brakeFrictionTorque *= strength(frontRearBrakeBalance);
    settings.handbrakeFrictionTorque *= strength(frontRearHandBrakeBalance);
    // The rear wheels turn against the front ones.
    if (!front) settings.maxSteeringAngle = -settings.maxSteeringAngle;
    return settings;
}

void CarDynamics::WorkAntiRollBars() {
    axles_->ForEachAxle([](const Axle& axle) {
        if (!axle.leftWheel || !axle.rightWheel) return;
        // With the left side compressed 0.05 further and a rate of 10000, the left wheel gets 500
        // and the right -500, so the pair adds no net force.
        const double force = (axle.leftWheel->compression - axle.rightWheel->compression) * axle.antiRollBarRate;
        axle.leftWheel->antiRollBarForce = force;
        axle.rightWheel->antiRollBarForce = -force;
    });
}

// The factor falls as the measured split of the load departs from what the centre of mass suggests.
void CarDynamics::MeasureBalance() {
    const double front = MeanLoad(axles_->frontAxle), rear = MeanLoad(axles_->rearAxle);
    // With no load on either axle, as in the air, the last share stands; the ratio below likewise
    // outlives an unloaded rear axle.
    if (front + rear != 0) frontRearWeightRepartition = std::round(front / (front + rear) * 100) / 100;
    if (rear != 0) load_ratio_ = front / rear;
    const double z = body_->CenterOfMass().z;
    const double static_ratio = z == 1 ? 0 : (1 + z) / (1 - z);
    // With z at 0.2 the static ratio is 1.2 / 0.8 = 1.5, drawn a quarter of the way to 1: 1.375. A
    // measured ratio of 2 is 0.625 off, which leaves a factor of 0.75.
    const double expected = Lerp(static_ratio, 1, 0.25);
    factor = Clamp(expected - std::abs(expected - load_ratio_), kLeastBalanceFactor, 1);
}

void CarDynamics::MeasureForceFeedback() {
    forceFeedback = 0;
    if (!enableForceFeedback) return;
    int steered = 0;
    for (const Wheel* wheel : axles_->allWheels) {
        // Rear wheels that steer count as well, since only an angle of exactly 0 leaves a wheel
        // out.
        if (wheel->Settings().maxSteeringAngle == 0) continue;
        forceFeedback += wheel->Mz;
        ++steered;
    }
    if (steered != 0) forceFeedback /= steered;
}

bool CarDynamics::IsBrakedToAHalt() const {
    const auto holds = [](const Wheel* wheel) {
        return wheel->onGroundDown && std::max(wheel->brake, wheel->handbrake) >= kHoldingBrake;
    };
    // Vertical speed is left out, and a single braked wheel on the ground is enough.
    return glm::length(OnMap(body_->Velocity())) < kHoldingSpeed &&
           std::any_of(axles_->allWheels.begin(), axles_->allWheels.end(), holds);
}

// The tyres alone would let it creep down a slope, above all with an unbraked trailer behind.
void CarDynamics::HoldWhileBraked() {
    if (!IsBrakedToAHalt()) return held_at_.reset();
    const Vec2 here = OnMap(Owner().TransformPoint(body_->CenterOfMass()));
    // Moving the anchor beyond 2 cm keeps the speed asked for below at 0.2 m/s or less, under the
    // 0.3 m/s that would end the hold.
    if (!held_at_ || glm::distance(*held_at_, here) > kHoldingSlack) held_at_ = here;
    const Vec2 back = (*held_at_ - here) / kHoldingTime;
    // The vertical speed is kept, so that the body can still settle on its springs.
    body_->SetVelocity(AtHeight(back, body_->Velocity().y));
}

}  // namespace fw
