/*
 * Keeps an object's local place and works out its world place when it is read. Setters store local
 * values and call MarkMoved, which marks the subtree stale; the next world read runs UpdateWorld,
 * which first brings the ancestors up to date. World setters convert to the parent's space and
 * then take the same path.
 */
#include "engine/scene/object.h"

namespace fw {

void Object::SetLocalPose(const Pose& pose) {
    local_ = pose;
    MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
    local_scale_ = scale;
    MarkMoved();
}

// Under an unrotated parent at x = 10 with scale 2, a world x of 14 becomes (14 - 10) / 2 = 2.
void Object::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(const Pose& pose) {
    if (!parent_) return SetLocalPose(pose);
    SetLocalPose({parent_->InverseTransformPoint(pose.position), glm::conjugate(parent_->Rotation()) * pose.rotation});
}

Mat4 Object::WorldMatrix() const {
    // Rotation refreshes the cache, which lets the lines below read world_scale_ and world_
    // directly.
    Mat4 matrix = glm::mat4_cast(Rotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= world_scale_[axis];
    matrix[3] = {world_.position, 1};
    return matrix;
}

void Object::MarkMoved() {
    // A stale object has only stale ones below it, so the walk can stop here. It also means that
    // further moves before the next read call no OnMoved.
    if (stale_) return;
    stale_ = true;
    for (Object* child : children_) child->MarkMoved();
    if (!watched_) return;
    for (const auto& component : components_) component->OnMoved();
}

void Object::UpdateWorld() const {
    if (parent_) {
        world_ = {parent_->TransformPoint(local_.position), parent_->Rotation() * local_.rotation};
        // TransformPoint has just refreshed the parent, so its world_scale_ can be read without a
        // check. This must stay after that call.
        world_scale_ = parent_->world_scale_ * local_scale_;
    } else {
        world_ = local_;
        world_scale_ = local_scale_;
    }
    stale_ = false;
}

}  // namespace fw
