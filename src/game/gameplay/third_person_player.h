#pragma once

#include "engine/scene/object.h"

namespace fw {

// PENDING: the driver on foot, the root of the art "Characters/driver".
class ThirdPersonPlayer : public Component {
public:
    Handle<Object> root_pos;  // what the camera follows

    void SetDrivingFreeze(bool) {}
    void GetOut(const Object& exit) { Owner().SetPose(exit.WorldPose()); }
    void GetIn() {}
    void Spit() {}

private:
    void OnCreate() override { root_pos = Owner().AddChild("root_pos", {0, 1.5, 0}); }
};

// PENDING: turns the walk joystick into the driver's movement. It is on the same object.
class ThirdPersonPlayerControl : public Component {
public:
    void Jump() {}
    void Crouch() {}
};

}  // namespace fw
