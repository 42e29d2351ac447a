#pragma once

#include <memory>

#include "engine/physics/bullet.h"
#include "engine/physics/rigid_body.h"

namespace fw {

class BodyProxy;
class CouplingJoint;
class PhysicsWorld;

// A live coupling as Bullet sees it. It holds while both bodies are live and one of them is dynamic.
class JointProxy {
public:
    explicit JointProxy(const CouplingJoint& joint);
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;
    ~JointProxy();

    // Takes hold if it can. Returns whether it had to move the towed body back onto the hitch.
    bool Engage();
    void ReleaseIfHolding(const BodyProxy& body);

private:
    void MakeConstraint(BodyProxy& towing, BodyProxy& towed);
    bool CloseGap(const BodyProxy& towing, BodyProxy& towed) const;
    void Release();

    PhysicsWorld& world_;
    const CouplingJoint& joint_;
    Handle<RigidBody> towing_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace fw
