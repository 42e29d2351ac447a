/*
 * Keeps the object tree and passes changes in it on to the components. Each object is listed
 * either among its parent's children or among its scene's roots, and Siblings picks the list, so
 * construction, reparenting and destruction share one path. Activity and retirement spread by
 * Walk, parents first, while waking and delayed destruction are left to the Scheduler.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/error.h"
#include "engine/core/owned.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace fw {
namespace {

// Direct children win over anything deeper. After that the whole subtree of one child is searched
// before the next child's, so a deep match under the first beats a shallower one under the second.
// A doomed child hides everything below it.
Object* FindBelow(const Object& parent, std::string_view name) {
    for (Object* child : parent.Children())
        if (child->name == name && !child->IsDoomed()) return child;
    for (const Object* child : parent.Children())
        if (Object* found = child->IsDoomed() ? nullptr : FindBelow(*child, name)) return found;
    return nullptr;
}

}  // namespace

Object::Object(std::string object_name, Scene* scene, Object* parent)
    : name(std::move(object_name)), scene_(scene), parent_(parent) {
    Siblings().push_back(this);
    if (!parent) return;
    layer_ = parent->layer_;
    active_in_hierarchy_ = parent->active_in_hierarchy_;
}

// Each deleted child takes itself out of children_, which is what ends the first loop. Components
// go after the children, last added first.
Object::~Object() {
    while (!children_.empty()) delete children_.back();
    while (!components_.empty()) components_.pop_back();
    // From the back, where a tree that is being torn down finds its members at once.
    std::vector<Object*>& siblings = Siblings();
    // A reverse iterator's base lies one past its element, hence the step: for index 2 of 3, base
    // is 3 before it and 2 after.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
}

std::vector<Object*>& Object::Siblings() { return parent_ ? parent_->children_ : scene_->roots_; }

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

Scene& Object::HomeScene() const { return parent_ ? parent_->HomeScene() : *scene_; }

Object& Object::AddChild(std::string child_name, const Vec3& local_position, const Quat& local_rotation) {
    auto* child = new Object(std::move(child_name), nullptr, this);
    child->local_ = {local_position, local_rotation};
    return *child;
}

// Without keep_world_pose the local values stay as they are, so the object takes up the same place
// relative to its new parent.
void Object::SetParent(Object* parent, bool keep_world_pose) {
    if (parent == parent_) return;
    if (parent == this || (parent && parent->IsUnder(*this))) throw Error("\"{}\" cannot go below itself", Path());
    // Copied before the relinking, since the cached world values will be worked out again under
    // the new parent.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();

    // Only a root's scene_ is kept current. It is filled in while the old parent can still be
    // asked, because Siblings needs it below if the object becomes a root.
    scene_ = &HomeScene();
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);

    MarkMoved();
    if (keep_world_pose) {
        // Axis by axis: a world scale of 6 under a parent of 2 becomes a local scale of 3.
        SetLocalScale(parent ? scale / parent->WorldScale() : scale);
        SetPose(pose);
    }
    // Comes last, so that the hooks it may call find the object already in its new place.
    RefreshActivity();
}

bool Object::IsUnder(const Object& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

// There is no going back: if the first "a" has no "b" below it, "a/b" gives null even when a later
// "a" has one.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Object* found = FindBelow(*this, path.substr(0, slash));
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

Object& Object::Require(std::string_view path) const {
    Object* found = Find(path);
    if (!found) throw Error("\"{}\" has no object \"{}\"", Path(), path);
    return *found;
}

void Object::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

// The test reads the parent's stored flag, so the walk must reach parents before their children.
void Object::RefreshActivity() {
    const auto should_be_active = [](const Object& o) {
        return o.active_ && (!o.parent_ || o.parent_->active_in_hierarchy_);
    };
    if (should_be_active(*this) == active_in_hierarchy_) return;
    // The whole tree changes before any hook hears of it.
    Walk([&](Object& object) { object.active_in_hierarchy_ = should_be_active(object); });
    // Two full passes, so that each OnCreate in the tree comes before the first OnEnable. On
    // deactivation the Create pass does nothing.
    for (const auto hook : {&Component::Create, &Component::Refresh}) {
        Walk([&](Object& object) {
            // By index, because a hook may add components and move the vector's storage.
            for (std::size_t i = 0; i < object.components_.size(); ++i) (*object.components_[i].*hook)();
        });
    }
}

void Object::SetLayer(int layer) {
    if (std::exchange(layer_, layer) != layer) MarkMoved();
}

void Object::SetLayerRecursively(int layer) {
    Walk([&](Object& object) { object.SetLayer(layer); });
}

// The owner must be set before Welcome, since the component's own methods reach the tree through
// it.
void Object::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    The<Scheduler>().Welcome(*components_.emplace_back(std::move(component)));
}

// Retired while still in the list, so that its last hooks can use the owner and the components
// beside it. Erasing then destroys it.
void Object::Detach(Component& component) {
    component.Retire();
    std::erase_if(components_, [&](const auto& own) { return own.get() == &component; });
}

// Nothing is deleted here, so the hooks can still reach the whole tree.
void Object::Retire() {
    Walk([](Object& object) {
        object.doomed_ = true;
        for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Retire();
    });
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
    // The demangled name is a malloc buffer, so std::free must release it. It is null on failure,
    // and then the raw name is used.
    const Owned<char, std::free> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    throw Error("\"{}\" has no {}", Path(), readable ? readable.get() : type.name());
}

Object& NewObject(std::string name, const Pose& pose) {
    Object& object = The<Scenes>().Target().AddRoot(std::move(name));
    object.SetLocalPose(pose);
    return object;
}

void Destroy(Object* object, double delay) {
    if (object) The<Scheduler>().Doom(*object, delay);
}

void Destroy(Component* component) {
    if (component) The<Scheduler>().Doom(*component);
}

void Assemble(const std::function<void()>& build) { The<Scheduler>().Assemble(build); }

}  // namespace fw
