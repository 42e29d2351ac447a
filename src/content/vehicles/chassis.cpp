/*
 * Turns a vehicle's measures into a body, axles, wheels and the components that drive them, by
 * scaling a tuned layout from data. The two public functions check the axles, pick a layout and
 * run a ChassisBuilder inside Assemble. Its calls have an order: the body, then axles from front
 * to rear, then Finish, which tells the axles apart by their index. Mass scales springs, dampers
 * and brakes, while length scales inertia and lock.
 */
#include "content/vehicles/chassis.h"

#include <numeric>
#include <span>

#include "content/vehicles/tractor_drive.h"
#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/physics/rigid_body.h"
#include "game/layers.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

// Wheels roll on anything solid but vehicles and people.
constexpr LayerMask kGroundLayers =
    ~(LayerBit(kLayerZones) | LayerBit(kLayerExterior) | LayerBit(kLayerRig) | LayerBit(kLayerRigSensor) |
      LayerBit(kLayerTraffic) | LayerBit(kLayerWalker) | LayerBit(kLayerPedestrians) | LayerBit(kLayerCab) |
      LayerBit(kLayerMirrorsOnly) | LayerBit(kLayerRemote));

const DataNode& ChassisData() { return LoadData("vehicles/chassis.yaml"); }

// Needs at least one axle, as an empty span would give 0 / 0. The public functions check the
// counts before they call it.
double Middle(std::span<const double> axles_z) {
    return std::accumulate(axles_z.begin(), axles_z.end(), 0.0) / static_cast<double>(axles_z.size());
}

// Of an axle that lies `reach` times as far from the turning point as the layout's front axle does.
double LockAt(double reach) {
    const double front_lock = ChassisData()["axles"]["front"].Get<double>("steering");
    // For a common turning point the tangent of the angle, not the angle, grows with the distance.
    // With a front lock of 40 degrees, a reach of 0.5 gives about 22.8 degrees. A reach of 0 gives
    // none and a negative one steers the other way.
    return Degrees(std::atan(std::tan(Radians(front_lock)) * reach));
}

// `strength` scales all that has to grow with the load.
Axle ReadAxle(const DataNode& data, double strength) {
    const DataNode& wheel = ChassisData()["wheel"];
    Axle axle;
    axle.suspensionTravel = wheel.Get<double>("travel");
    axle.fastBumpFactor = axle.fastReboundFactor = wheel.Get<double>("fast_damper_factor");
    axle.suspensionRate = data.Get<double>("spring") * strength;
    axle.bumpRate = data.Get<double>("bump") * strength;
    axle.reboundRate = data.Get<double>("rebound") * strength;
    axle.antiRollBarRate = data.Get<double>("anti_roll") * strength;
    axle.brakeFrictionTorque = data.Get<double>("brake") * strength;
    axle.handbrakeFrictionTorque = data.Get<double>("handbrake") * strength;
    axle.forwardGripFactor = data.Get<double>("forward_grip");
    axle.sidewaysGripFactor = data.Get<double>("sideways_grip");
    axle.tires = data.Get<std::string>("tires");
    return axle;
}

// Scales one of the tuned layouts to a vehicle's measures.
class ChassisBuilder {
public:
    struct Measures {
        double mass;
        double half_track;
        double wheel_radius;
        double road_y;  // in the vehicle's space
    };

    ChassisBuilder(Object& vehicle, std::string_view layout, const Measures& measures)
        : vehicle_(vehicle), layout_(ChassisData()["layouts"][layout]), measures_(measures) {}

    void AddBody(double front_z, double rear_z) {
        // Inertia about the x and y axes grows with the square of the length, while that about z
        // does not depend on it. A vehicle 1.5 times as long as its layout gets 2.25 times as
        // much, before its mass is counted.
        const double lengthening = Square((front_z - rear_z) / layout_.Get<double>("span"));
        RigidBody& body = vehicle_.Add<RigidBody>(measures_.mass);
        body.SetInertia(layout_.Get<Vec3>("inertia") * Vec3{lengthening, lengthening, 1} * Heaviness());
        body.SetCenterOfMass({0, measures_.road_y + layout_.Get<double>("center_height"),
                              Lerp(rear_z, front_z, layout_.Get<double>("front_share"))});
    }

    // All of them turn about one point beside the rear axles. A long truck gets more lock, so that it turns as
    // tightly as its layout: a tilt of ordinary sensitivity asks for half of it, and has to get it out of a yard.
    void AddSteeredAxles(std::span<const double> axles_z, double rear_z) {
        // The smaller of the two spans sets the scale. On a layout of 3.8, a front axle 5.7 ahead
        // of the rear has a reach of 1.5 and a second one at 4.2 has 1.1. A truck shorter than its
        // layout divides by its own span, so its front axle gets just the layout's lock.
        const double span = std::min(axles_z.front() - rear_z, layout_.Get<double>("span"));
        for (const double z : axles_z) {
            Axle& axle = AddAxle("front", z, Heaviness() / static_cast<double>(axles_z.size()));
            axle.maxSteeringAngle = LockAt((z - rear_z) / span);
        }
    }

    // Three powered axles at -1, -2.3 and -3.6 have their middle at -2.3, so the first steers with
    // the front, the second stays straight and the third steers against it. Unpowered axles get no
    // lock here, however many there are.
    void AddRearAxles(std::span<const double> axles_z, bool powered) {
        // Shares the layout's whole rear strength among the axles there are: three in place of a
        // layout's two get two thirds each, times the heaviness.
        const double strength = Heaviness() * layout_.Get<double>("rear_axles") / static_cast<double>(axles_z.size());
        for (const double z : axles_z) {
            Axle& axle = AddAxle(layout_.Get<std::string>("rear_axle"), z, strength);
            axle.powered = powered;
            // Three that are fixed would scrub, and push the truck straight on.
            if (powered && axles_z.size() > 2)
                axle.maxSteeringAngle = LockAt((z - Middle(axles_z)) / layout_.Get<double>("span"));
            for (Wheel* wheel : {axle.leftWheel, axle.rightWheel})
                if (powered) wheel->rotationalInertia = ChassisData()["wheel"].Get<double>("driven_inertia");
        }
    }

    // The first axle is the front one; the others follow as they were added, but for the one that is the rear.
    Chassis Finish(int rear_axle) {
        // With two steered and two driven axles, rear_axle is 2, and axles 1 and 3 go among the
        // others. The index must be one that was added, and not 0, which is the front.
        Axles& axles = vehicle_.Add<Axles>();
        axles.frontAxle = axles_.front();
        axles.rearAxle = axles_[rear_axle];
        for (int i = 1; i < std::ssize(axles_); ++i)
            if (i != rear_axle) axles.otherAxles.push_back(axles_[i]);
        axles.SetWheels();
        vehicle_.Add<PhysicMaterials>();
        vehicle_.Add<CarDynamics>().frontRearBrakeBalance = ChassisData().Get<double>("brake_balance");
        return chassis_;
    }

private:
    double Heaviness() const { return measures_.mass / layout_.Get<double>("mass"); }

    Axle& AddAxle(std::string_view kind, double z, double strength) {
        const DataNode& data = ChassisData()["axles"][kind];
        Axle axle = ReadAxle(data, strength);
        // The spring's length at rest. Since the spring rate grows with the mass, the same sag
        // holds for a heavy vehicle as for its layout.
        const double spring_length = axle.suspensionTravel - data.Get<double>("sag");
        axle.leftWheel = &AddWheel(/*left=*/true, z, spring_length);
        axle.rightWheel = &AddWheel(/*left=*/false, z, spring_length);
        // The reference points into a vector and may dangle once another axle is added, so callers
        // finish with one axle before they ask for the next.
        return axles_.emplace_back(axle);
    }

    Wheel& AddWheel(bool left, double z, double spring_length) {
        // The axle joins axles_ only after both its wheels are made, so the two get the same
        // number, counted from 0.
        const int axle = static_cast<int>(axles_.size());
        const Vec3 hub{left ? -measures_.half_track : measures_.half_track, measures_.road_y + measures_.wheel_radius,
                       z};
        Object& mount =
            vehicle_.AddChild(fmt::format("wheel_{}_{}", axle, left ? "left" : "right"), hub + kUp * spring_length);
        Wheel& wheel = mount.Add<Wheel>();
        // The mount stands a spring's length above the hub and the pivot hangs the same length
        // below the mount, which puts the model at hub height before any physics runs.
        wheel.model = mount.AddChild("pivot", -kUp * spring_length);
        wheel.my_Layer_mask = kGroundLayers;
        wheel.radius = measures_.wheel_radius;
        wheel.width = ChassisData()["wheel"].Get<double>("width");
        wheel.mass = ChassisData()["wheel"].Get<double>("mass");
        wheel.tirePressureEnabled = false;
        chassis_.wheels.push_back({wheel.model, axle, left});
        return wheel;
    }

    Object& vehicle_;
    const DataNode& layout_;
    Measures measures_;
    std::vector<Axle> axles_;
    Chassis chassis_;
};

}  // namespace

Chassis AddTractorChassis(Object& tractor, const TractorMeasures& measures) {
    // Leaves at least one axle in each of the two spans below, which Middle and the builder rely
    // on.
    if (measures.steered_axles < 1 || measures.steered_axles >= std::ssize(measures.axles_z))
        throw Error("\"{}\" needs a steered axle and a driven one", tractor.Path());
    const auto steered = std::span(measures.axles_z).first(measures.steered_axles);
    const auto driven = std::span(measures.axles_z).subspan(measures.steered_axles);

    Chassis chassis;
    Assemble([&] {
        // Only the driven axles choose the layout: one steered and two driven take the same as two
        // and two.
        ChassisBuilder builder(tractor, driven.size() == 1 ? "two_axle_tractor" : "three_axle_tractor",
                               {measures.mass, measures.half_track, measures.wheel_radius, 0});
        builder.AddBody(Middle(steered), Middle(driven));
        builder.AddSteeredAxles(steered, Middle(driven));
        builder.AddRearAxles(driven, /*powered=*/true);
        chassis = builder.Finish(measures.steered_axles);
        AddTractorDrive(tractor, measures, ChassisData());
    });
    // Set after the assembly, because the result of Finish replaces the whole Chassis and would
    // clear the hitch.
    chassis.hitch = &tractor.AddChild("ref_trailer_attach", {0, kHitchHeight, measures.hitch_z});
    return chassis;
}

Chassis AddTrailerChassis(Object& trailer, const TrailerMeasures& measures) {
    // Finish(1) takes the second axle as the rear one, so there has to be a second.
    if (measures.axles_z.size() < 2) throw Error("\"{}\" needs two axles or more", trailer.Path());
    Chassis chassis;
    Assemble([&] {
        ChassisBuilder builder(trailer, measures.axles_z.size() == 2 ? "two_axle_trailer" : "trailer",
                               {measures.mass, measures.half_track, measures.wheel_radius, -kHitchHeight});
        // The king pin, at z = 0, stands in for a front axle: with axles centred on -7.8 the
        // length compared with the layout's span is 7.8.
        builder.AddBody(0, Middle(measures.axles_z));
        builder.AddRearAxles(measures.axles_z, /*powered=*/false);
        chassis = builder.Finish(1);
    });
    return chassis;
}

}  // namespace fw
