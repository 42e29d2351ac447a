#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class JointProxy;
class RigidBody;

// Goes on the object of a towing body, and holds a pin of the towed body on its hitch. The towed body may swing and
// pitch but not roll, and the two do not collide. Destroy or disable the joint to let go.
// Whenever a teleport parts them, the towed body is put back on the hitch before the next step.
class CouplingJoint final : public Component {
public:
    static constexpr double kSwingLimit = 120;  // degrees either way
    static constexpr double kPitchLimit = 20;

    // Each point is in its own body's space.
    CouplingJoint(RigidBody& towed, const Vec3& hitch, const Vec3& pin = {});
    ~CouplingJoint() override;

    // Null once it is destroyed.
    RigidBody* Towed() const;
    const Vec3& Hitch() const { return hitch_; }
    const Vec3& Pin() const { return pin_; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<JointProxy> proxy_;  // while live
    Handle<RigidBody> towed_;
    Vec3 hitch_;
    Vec3 pin_;
};

}  // namespace fw
