/*
 * Builds an animator that turns a door between 0 and 88 degrees about y, driven by one bool. Two
 * mirrored clips do the swinging, and transitions on the bool lead from one to the other.
 */
#include "content/vehicles/components/components.h"
#include "engine/scene/animator.h"

namespace fw::components {
namespace {

constexpr double kDoorSwingSeconds = 0.8;
constexpr Vec3 kDoorShut{};
constexpr Vec3 kDoorOpen{0, 88, 0};

AnimationState Swing(std::string name, Object& door, const Vec3& from, const Vec3& to) {
    return {.name = std::move(name),
            .duration = kDoorSwingSeconds,
            .tracks = {{.target = door, .keys = {{0, from}, {kDoorSwingSeconds, to}}}}};
}

// It swings its parent, the door, while the bool "opened" says so.
void BuildDoorAnimator(Object& root) {
    // Without a parent it turns itself, so the tracks always have a target.
    Object& door = root.Parent() ? *root.Parent() : root;
    auto& animator = root.Add<Animator>();
    animator.AddState({.name = "shut"});
    animator.AddState(Swing("door_open", door, kDoorShut, kDoorOpen));
    animator.AddState(Swing("door_close", door, kDoorOpen, kDoorShut));
    animator.AddTransition({.from = "shut", .to = "door_open", .when = "opened"});
    animator.AddTransition({.from = "door_open", .to = "door_close", .when = "opened", .is = false});
    // No transition leads back to "shut": after the first opening, the end of "door_close" serves
    // as the closed pose.
    animator.AddTransition({.from = "door_close", .to = "door_open", .when = "opened"});
}

}  // namespace

void RegisterDoor() { The<Art>().RegisterObject("Animations/door_l", BuildDoorAnimator); }

}  // namespace fw::components
