// The two cameras that circle the truck. Their angles are degrees from the target's own.
#pragma once

#include "engine/core/random.h"
#include "game/cameras/driving_camera.h"

namespace fw {

class Trailer;

class OrbitCamera : public DrivingCamera {
public:
    double distance = 10;  // as the player has set it
    double distMinLimit = 5;
    double distMaxLimit = 50;
    double xSpeed = 5;  // degrees for each pixel of a drag
    double ySpeed = 2.5;
    double yMinLimit = -20;
    double yMaxLimit = 80;
    double orbitDamping = 2;
    double distDamping = 4;
    double height_adjustment = 20;   // the pitch it starts from
    bool init_dist_set = false;      // it has stopped sticking to its goal
    double last_update_damping = 0;  // real time of the last Init

    // Looks ahead again, and sticks to its goal for a second.
    void Init();
    // Sticks to its goal for a second.
    void Snap();

protected:
    double x_ = 0, y_ = 0;
    double dist_ = 0;  // eased

private:
    void OnLateFrame() override;

    void Steer(const CameraGesture& gesture);
    virtual bool IsPlaced() const { return IsFollowing(); }
    virtual double FrameSeconds() const = 0;
    virtual double LimitYaw(double yaw) const = 0;
    // Of the orbit's centre from the target, in the world's space. `share` is how far to ease towards a new one.
    virtual Vec3 CentreOffset(double /*share*/) { return {}; }
    // After it has been turned and placed.
    virtual void Adjust(double seconds) = 0;
};

// Behind the truck, or behind the driver on foot. It looks over a trailer, which would hide the truck.
class CamTouchExt final : public OrbitCamera {
public:
    double shake = 0;  // seconds of it left
    bool on_foot = false;

private:
    double FrameSeconds() const override;
    double LimitYaw(double yaw) const override { return Repeat(yaw, 360); }
    Vec3 CentreOffset(double share) override;
    void Adjust(double seconds) override;

    void StayOutOfWalls();

    Vec3 offset_{};            // eased, in the space of the trailer
    double tail_heading_ = 0;  // eased
    Random random_;
};

// Ahead of the truck, looking back at it. It gives way to what comes between them.
class CamFront final : public OrbitCamera {
public:
    LayerMask raycast_layermask = 0;

private:
    bool IsPlaced() const override;
    double FrameSeconds() const override;
    double LimitYaw(double yaw) const override;
    void Adjust(double seconds) override;

    bool has_climbed_ = false;
};

}  // namespace fw
