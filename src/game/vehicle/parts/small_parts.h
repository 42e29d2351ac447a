// Finishing touches that the art of a vehicle may carry.
#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace fw {

class RigidBody;
class Texture;

// Turns its child "reflektor".
class BeaconLight : public Component {
    void OnCreate() override { reflektor_ = Owner().Require("reflektor"); }
    void OnLateFrame() override;

    Handle<Object> reflektor_;
};

// Spins its last child with a body's speed, for a wheel that physics does not turn.
class FakeWheel : public Component {
public:
    explicit FakeWheel(RigidBody& vehicle);

private:
    void OnLateFrame() override;

    Handle<RigidBody> vehicle_;
};

// A mirror glass that has one picture for the cab and one for outside.
class Mirror : public Component {
public:
    std::shared_ptr<Texture> exterior, interior;

    void SwitchMirrors(bool from_cab);
};

}  // namespace fw
