#pragma once

#include "engine/scene/object.h"
#include "game/layers.h"

namespace fw {

class RoadSignal;

inline constexpr LayerMask kInTheWay =
    LayerBit(kLayerTraffic) | LayerBit(kLayerRig) | LayerBit(kLayerWalker) | LayerBit(kLayerPedestrians);

// A driver's look down the road: it is led along the way ahead, and works out how fast it is safe to go now. This is
// what makes the traffic slow down gently, long before its front sensor would stop it dead.
class Foresight {
public:
    // From the middle of the front bumper, on the ground.
    Foresight(const Pose& bumper, double half_width, double speed);

    // Looks on as far as `point`, for vehicles and people. False once there is no need to look further.
    bool Reach(const Vec3& point);
    // The limit holds at the last point reached, and the signal has its line `offset` metres past it.
    void MindLimit(double speed_limit);
    void MindSignal(const RoadSignal* signal, double offset);

    double SafeSpeed() const { return safe_speed_; }

private:
    Pose bumper_;
    Vec3 eye_;  // how far the look has got
    double radius_;
    double sight_;
    double travelled_;       // from the bumper to the eye
    double last_point_ = 0;  // from the bumper; negative for one that is already passed
    double safe_speed_ = INFINITY;
};

}  // namespace fw
