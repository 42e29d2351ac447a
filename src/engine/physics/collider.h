#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace fw {

class ColliderProxy;
class RigidBody;
struct MeshData;

// What a collider is made of. Materials are constants, and are told apart by their address.
struct SurfaceMaterial {
    double friction = 0.6;  // between solids the two are multiplied
};

// A shape on its object's layer, at its object's place and scale. It is part of the nearest body at or above its
// object; with none it is scenery, which costs nothing until something comes near. To move it, move the object.
//
// A trigger stops nothing, and reports the boxes, spheres and capsules that enter and leave it, triggers included.
// One of the two must be part of a body, and their layers must meet.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    Collider& SetTrigger(bool trigger = true);
    const SurfaceMaterial* Material() const { return material_; }
    Collider& SetMaterial(const SurfaceMaterial* material);
    // In the object's own space.
    const Vec3& Center() const { return center_; }
    Collider& SetCenter(const Vec3& center);

    // Null for scenery.
    RigidBody* Body() const;
    // The box along the world's axes that holds it.
    Bounds WorldBounds() const;

protected:
    explicit Collider(const Vec3& center);
    void NoteChange();

private:
    friend class ColliderProxy;

    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const = 0;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    std::unique_ptr<ColliderProxy> proxy_;  // while live
    const SurfaceMaterial* material_ = nullptr;
    Vec3 center_;
    bool trigger_ = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& size, const Vec3& center = {}) : Collider(center), size_(size) {}

    const Vec3& Size() const { return size_; }

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

    Vec3 size_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(double radius, const Vec3& center = {}) : Collider(center), radius_(radius) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

    double radius_;
};

// Stands along y. Its height runs from tip to tip.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(double radius, double height, const Vec3& center = {})
        : Collider(center), radius_(radius), height_(height) {}

    double Radius() const { return radius_; }
    double Height() const { return height_; }
    void SetHeight(double height);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

    double radius_;
    double height_;
};

// Triangles with their search tree. Preparing one is the slow part of a mesh collider, and is safe on any thread.
class CollisionMesh;
using SharedCollisionMesh = std::shared_ptr<const CollisionMesh>;
SharedCollisionMesh PrepareCollisionMesh(std::vector<Vec3f> vertices, std::vector<std::uint32_t> indices);
SharedCollisionMesh PrepareCollisionMesh(const MeshData& mesh);

// Solid from both sides. It is always scenery, and takes no part in triggers.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(SharedCollisionMesh mesh) : Collider({}), mesh_(std::move(mesh)) {}
    explicit MeshCollider(const MeshData& mesh) : MeshCollider(PrepareCollisionMesh(mesh)) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

    SharedCollisionMesh mesh_;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  // from the other collider towards one's own
};

// Two solid colliders touch, of which at least one is part of a dynamic body.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 relative_velocity;  // the other's less one's own, before the impact
    std::span<const ContactPoint> points;
};

}  // namespace fw
