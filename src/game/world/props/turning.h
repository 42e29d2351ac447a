// Props that turn.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

// Spins its object about its own axes.
class Rotate : public Component {
public:
    Rotate(const Vec3& axis, double degrees_per_second) : axis_(axis), rate_(degrees_per_second) {}

private:
    void OnFrame() override;

    Vec3 axis_;
    double rate_;
};

// Keeps its object's +z towards the garage's camera or the game's.
class LookAtCam : public Component {
public:
    explicit LookAtCam(bool garage_cam = true) : garage_cam_(garage_cam) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    bool garage_cam_;
    Handle<Object> target_;
};

// Turns its object's mesh by half a turn about the pivot, and leaves the object as it stands.
class RotatePivot180 : public Component {
    void OnCreate() override;
};

}  // namespace fw
