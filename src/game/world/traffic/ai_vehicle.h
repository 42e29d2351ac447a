#pragma once

#include <vector>

#include "engine/core/color.h"
#include "game/world/traffic/driving_rules.h"
#include "game/world/traffic/road_user.h"
#include "game/world/traffic/traffic_lamps.h"

namespace fw {

class AudioSource;
class FrontSensor;
class MeshRenderer;
class RigidBody;
class WheelCollider;

// What traffic cars and bikes have in common: a body on wheel colliders that follows waypoints, keeps to the speed
// of its zone, and waits for signals and for whatever is in front. Its origin is on the road.
class AI_Vehicle : public RoadUser {
public:
    // Its origin is at the hub.
    struct ShownWheel {
        Handle<Object> mesh;
        bool steers = false;
    };

    // Set by its template.
    Handle<FrontSensor> front_trigger;  // its object stands on the road under the front bumper
    Handle<AudioSource> engine_sound;
    Handle<Object> shadow;
    Handle<MeshRenderer> painted;
    std::vector<Color> paints;  // it gets one of them at each spawn
    std::vector<ShownWheel> shown_wheels;
    std::vector<Handle<WheelCollider>> front_wheels, rear_wheels;
    double half_width = 0.9;
    double normal_max_speed = 5.5;  // m/s
    double slow_max_speed = 2;
    double acceleration = 3;  // m/s², at most

    void Initiate(TrafficArea& area, const Waypoint& node);
    // Drives on as it is, in the care of another area.
    void Join(TrafficArea& area, const Waypoint& node);

    double Speed() const { return current_speed_; }
    double SecondsStanding() const;
    const TrafficLamps::Lit& Lamps() const { return lamps_->Shown(); }

protected:
    // Where cars and bikes differ by a number.
    struct Habits {
        double reach_in_intersection, reach_on_highway, reach;  // metres within which a node counts as reached
        double town_torque, highway_torque, brake_torque;       // N m
        double loudest;
        int shadowless_up_to;  // device class
        int silent_from;       // device class, up to 0
    };

    explicit AI_Vehicle(const Habits& habits) : habits_(habits) {}

    void Update() override;
    void OnKilled() override;
    // What its lamps should show now.
    virtual TrafficLamps::Lit WantedLamps() const;

    RigidBody* rigidbody_ = nullptr;
    const Waypoint* curr_waypoint_ = nullptr;  // the node driven to; it lives as long as the area
    double hw_max_speed_ = 20;
    bool lights_ = false;
    bool slowdown_on_intersection_ = false;

private:
    virtual void OnSpawned() {}
    virtual bool MayTake(const Waypoint& /*branch*/) const { return true; }
    virtual void OnBranchChosen(const Waypoint& /*branch*/) {}
    virtual void OnBranchTaken() {}
    virtual void Steer(double angle) = 0;
    virtual void Drive(double motor_torque, double brake_torque) = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void LookAround() override;

    // The route
    void NavigateTowardsWaypoint();
    bool HasReached(const Waypoint& node) const;
    void PassWaypoint();
    void ChooseBranch(const Waypoint& fork);
    void SlowDownOnTurn();
    void WatchTheRoad();
    void ConsiderBackingOff();
    bool IsClearBehind() const;
    Demand DecideDemand();

    // The body
    double ZoneSpeed() const;
    void ApplySpeed();
    void TurnShownWheels();
    bool IsOverturned() const;

    const Habits habits_;
    TrafficLamps* lamps_ = nullptr;
    const Waypoint* chosen_branch_ = nullptr;  // out of the next fork
    SpeedZone zone_ = SpeedZone::kNormal;
    Demand demand_ = Demand::kStop;
    double inputSteer_ = 0;
    double steer_angle_ = 0;
    double current_speed_ = 0;
    double safe_speed_ = INFINITY;
    double last_look_ = 0;
    double backs_until_ = 0, gives_way_until_ = 0;
    double last_moved_ = 0;
    double last_braked_ = -INFINITY;
    double wheel_roll_ = 0, wheel_yaw_ = 0;  // degrees, as shown
    bool slowdown_on_turn_ = false;
};

}  // namespace fw
