/*
 * Declares the service that holds Bullet's simulation together with the lists of bodies and joints
 * that take part in it. NoteChange raises has_changes_, so ApplyChanges can be called before every
 * use and costs one test when nothing is pending. Bodies and joints are listed as plain pointers,
 * which must be delisted before they are destroyed.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/bullet.h"
#include "engine/physics/touches.h"
#include "engine/scene/object.h"

namespace fw {

class BodyProxy;
class ColliderProxy;
class JointProxy;

// Owns Bullet's world and steps it. What the game changes is only noted, and takes effect together before the next
// step or question. The rest of the engine and the game use physics.h.
class PhysicsWorld final : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Run(Phase phase) override;

    btDiscreteDynamicsWorld& Simulation() const;
    LayerMask LayersMetBy(int layer) const { return layers_met_[layer]; }
    void SetLayersMeet(int a, int b, bool meet);
    // Counts up from 1, so of two numbers the larger was handed out later.
    std::uint32_t NextSerial() { return ++last_serial_; }

    void NoteChange(Collider& collider);
    void NoteChange(BodyProxy& body);
    void ApplyChanges() {
        if (has_changes_) ApplyNotedChanges();
    }

    void Insert(ColliderProxy& collider);
    void UpdateBounds(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);

    void Enlist(BodyProxy& body) { bodies_.push_back(&body); }
    void Delist(BodyProxy& body);
    void Insert(BodyProxy& body, LayerMask layers, LayerMask meets);
    void ForgetContacts(BodyProxy& body);

    void Enlist(JointProxy& joint) { joints_.push_back(&joint); }
    void Delist(JointProxy& joint) { std::erase(joints_, &joint); }

private:
    struct Bullet;

    void ApplyNotedChanges();
    void Remove(BodyProxy& body);
    void AdoptObjectPoses();
    void EngageJoints();
    void Step(double dt);
    void Show(double fraction);

    std::unique_ptr<Bullet> bullet_;
    // Indexed by layer, each entry the mask of the layers it meets. SetLayersMeet writes both
    // entries of a pair, so either one answers for it.
    std::array<LayerMask, kLayerCount> layers_met_;
    std::vector<BodyProxy*> bodies_;
    std::vector<JointProxy*> joints_;
    std::vector<Handle<Collider>> changed_colliders_;
    Touches touches_;
    std::uint32_t last_serial_ = 0;
    bool has_changes_ = false;
};

}  // namespace fw
