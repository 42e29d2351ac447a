#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class Scene;

inline constexpr int kLayerCount = 32;
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

// A named place in a scene's tree that carries components. Its parent owns it; its scene owns the roots.
// Make one with NewObject, AddChild or Instantiate, and end it with Destroy.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;

    ~Object();

    // Hierarchy
    Object* Parent() const { return parent_; }
    Object& Root();
    Scene& HomeScene() const;
    const std::vector<Object*>& Children() const { return children_; }
    // The child starts on its parent's layer.
    Object& AddChild(std::string child_name, const Vec3& local_position = {}, const Quat& local_rotation = kNoRotation);
    // With no parent the object becomes a root of the scene it is in.
    void SetParent(Object* parent, bool keep_world_pose = true);
    bool IsUnder(const Object& ancestor) const;
    // "Cities_Companies/London", from the root.
    std::string Path() const;
    // The first object of that name anywhere below, active or not. "a/b" is the first "b" below the first "a".
    Object* Find(std::string_view path) const;
    // As Find, but what is missing is an Error that names it.
    Object& Require(std::string_view path) const;
    // Visits this object and all below it, parents first. Children added on the way are visited too.
    template <typename Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
    }

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool active);
    // Destroy was called on it; it goes at the end of the frame.
    bool IsDoomed() const { return doomed_; }

    int Layer() const { return layer_; }
    // Counts as a move, so that colliders hear of it.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    // Components
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // These search by type, which may be an interface. They are for load time, not for every frame.
    template <typename T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <typename T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissingComponent(typeid(T));
        return *component;
    }
    template <typename T>
    T& Require(std::string_view path) const {
        return Require(path).Require<T>();
    }
    template <typename T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }
    template <typename T>
    T* GetInTree() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInTree<T>();
        return found;
    }
    template <typename T>
    std::vector<T*> AllInTree() {
        std::vector<T*> found;
        Walk([&](const Object& object) {
            for (const auto& component : object.components_)
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        });
        return found;
    }

    // Place, relative to the parent
    const Vec3& LocalPosition() const { return local_.position; }
    const Quat& LocalRotation() const { return local_.rotation; }
    const Pose& LocalPose() const { return local_; }
    const Vec3& LocalScale() const { return local_scale_; }
    Vec3 LocalEulerAngles() const { return fw::EulerAngles(local_.rotation); }
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, local_.rotation}); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose({local_.position, rotation}); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(const Vec3& scale);
    // About its own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(glm::normalize(local_.rotation * Euler(degrees))); }

    // Place in the world. Scales multiply axis by axis: there is no shear.
    const Pose& WorldPose() const {
        if (stale_) UpdateWorld();
        return world_;
    }
    const Vec3& Position() const { return WorldPose().position; }
    const Quat& Rotation() const { return WorldPose().rotation; }
    const Vec3& WorldScale() const {
        if (stale_) UpdateWorld();
        return world_scale_;
    }
    Mat4 WorldMatrix() const;
    Vec3 EulerAngles() const { return fw::EulerAngles(Rotation()); }
    double Heading() const { return HeadingOf(Forward()); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Pose& pose);
    void LookAt(const Vec3& target, const Vec3& up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
    Vec3 TransformPoint(const Vec3& local) const { return WorldPose() * (WorldScale() * local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return WorldPose().Inverse() * world / WorldScale(); }
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

private:
    friend class Component;
    friend class Scene;
    friend class Scheduler;

    Object(std::string object_name, Scene* scene, Object* parent);

    std::vector<Object*>& Siblings();
    void Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    void RefreshActivity();
    void Retire();
    void MarkMoved();
    void UpdateWorld() const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Scene* scene_;  // of a root only
    Object* parent_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    Vec3 local_scale_{1, 1, 1};
    mutable Pose world_;
    mutable Vec3 world_scale_{1, 1, 1};
    mutable bool stale_ = true;  // and then so is everything below
    bool watched_ = false;
    bool active_ = true;
    bool active_in_hierarchy_ = true;
    bool doomed_ = false;
    int layer_ = 0;
};

// A new root in the scene that is being built, or else in the main scene.
Object& NewObject(std::string name, const Pose& pose = {});

// These act at the end of the frame in which the delay, in game seconds, has passed. Null is ignored.
void Destroy(Object* object, double delay = 0);
void Destroy(Component* component);
inline void Destroy(Object& object, double delay = 0) { Destroy(&object, delay); }
inline void Destroy(Component& component) { Destroy(&component); }

// Runs `build` and only then wakes the components it added, so that each finds its tree whole: first every
// OnCreate, then every OnEnable. Inside another Assemble it leaves the waking to that one.
void Assemble(const std::function<void()>& build);

}  // namespace fw
