/*
 * Sets up a single rig on a plane of its own, lets a test work the pedals directly, and measures
 * how the rig moves. Place, heading and lean are taken relative to the starting pose, so a test
 * reads the same numbers on a slope or far from the origin. The members initialise in order: the
 * engine, the start, the tractor, and then the references into it.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/vehicles/test_rig.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/layer_matrix.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/vehicle_controller.h"

namespace fw {

inline const TractorMeasures kTwoAxles{.top_speed_kmh = 137};
inline const TractorMeasures kThreeAxles{
    .axles_z = {1.9, -1.3, -2.65}, .hitch_z = -1.7, .mass = 6000, .top_speed_kmh = 137};

// One rig on an endless plane, driven through its pedals.
class ProvingGround {
    Engine engine_;

public:
    explicit ProvingGround(RigKind kind, const TractorMeasures& measures = kTwoAxles, double step = 0.02,
                           const Pose& at = {})
        : start(at), tractor(Build(kind, measures, step, at)) {}

    void Wait(double seconds) { engine_.RunFor(seconds); }
    // Returns how long it took, or infinity.
    double WaitUntil(const std::function<bool()>& done, double longest) {
        // A condition that already holds returns 0 without running a frame. One that first holds
        // when the time is up is not seen.
        for (const double began = Now(); SecondsSince(began) < longest; engine_.RunFrame())
            if (done()) return SecondsSince(began);
        return INFINITY;
    }
    // The pedals stay as set here after it returns, with the gas fully down.
    double AccelerateTo(double kmh) {
        driver.GearForward();
        driver.gas = 1;
        driver.brakeValue = driver.handbrakeValue = 0;
        return WaitUntil([&] { return Kmh() >= kmh; }, 200);
    }

    // Signed: negative while the rig rolls backwards.
    double Kmh() const { return glm::dot(body.Velocity(), tractor.Forward()) * kKmhPerMps; }
    // Seen from the start.
    Vec3 Place() const { return start.Inverse() * tractor.Position(); }
    double Heading() const { return DeltaAngle(HeadingOf(start.rotation * kForward), tractor.Heading()); }
    // Compares absolute values, so a fold to the left weighs as much as one to the right.
    double Worst(const std::function<double(const RigidBody&)>& measure) const {
        double worst = 0;
        for (const RigidBody* part : BodiesOfRig(tractor))
            if (const double value = std::abs(measure(*part)); !(value <= worst)) worst = value;
        return worst;
    }
    // Adds spin to speed, so a body that rocks on the spot is not at rest.
    double Motion() const {
        return Worst([](const RigidBody& part) { return part.Speed() + glm::length(part.AngularVelocity()); });
    }
    double Fold() const {
        return Worst([&](const RigidBody& part) { return DeltaAngle(tractor.Heading(), part.Owner().Heading()); });
    }
    // Measured from the plane's own up direction, so standing straight on a grade is no lean.
    double Lean() const {
        return Worst([&](const RigidBody& part) { return AngleBetween(part.Owner().Up(), start.rotation * kUp); });
    }

    const Pose start;
    Object& tractor;
    RigidBody& body = tractor.Require<RigidBody>();
    VehicleController& driver = tractor.Require<VehicleController>();
    Drivetrain& drivetrain = tractor.Require<Drivetrain>();

private:
    // Static because it runs while the members are still being initialised. The ground is laid
    // before the rig is placed on it.
    static Object& Build(RigKind kind, const TractorMeasures& measures, double step, const Pose& at) {
        The<Clock>().step_time = step;
        SetUpLayerMatrix();
        BuildTestTrack(at, 40000);
        return BuildTestRig(kind, at, measures);
    }
};

}  // namespace fw
