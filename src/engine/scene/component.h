#pragma once

#include <cstdint>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace fw {

class Collider;
class Object;
struct Contact;

// A piece of behaviour or data on an Object. It is live while it is enabled and its object is active in the
// hierarchy, and only live components get the step and frame hooks, in the order in which they were created.
class Component : public Entity {
public:
    virtual ~Component() = default;

    // Not yet known inside the constructor.
    Object& Owner() const { return *owner_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }

    // Runs the first step at once, unless the object is inactive. Routines end with their component, and when its
    // object is deactivated; merely disabling the component does not stop them.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Physics events reach the components of the collider's object and of its body's, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // In the first step of a contact, in each further one, and once it is over, even if the other is gone.
    virtual void OnContact(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd() {}

protected:
    // Asks for OnMoved.
    void WatchMoves();

private:
    friend class Object;
    friend class Scheduler;

    enum Hook : std::uint8_t { kStep = 1, kFrame = 2, kLateFrame = 4 };

    // Once, when the object is first active and the tree it was instantiated in is whole.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first step or frame hook.
    virtual void OnStart() {}
    // A hook that is not overridden takes the component off that hook's list.
    virtual void OnStep() { unused_hooks_ |= kStep; }
    virtual void OnFrame() { unused_hooks_ |= kFrame; }
    virtual void OnLateFrame() { unused_hooks_ |= kLateFrame; }
    // The object's place in the world changed, for the first time since it was last read. Only take note here.
    virtual void OnMoved() {}
    virtual void OnDisable() {}
    // Only after an OnCreate. The rest of the doomed tree still exists.
    virtual void OnDestroy() {}

    void Create();
    // Brings `live_` up to date, with the hooks that go with a change.
    void Refresh();
    void Retire();

    Object* owner_ = nullptr;
    std::uint8_t unused_hooks_ = 0;
    bool enabled_ = true;
    bool held_ = false;  // by an open Assembly
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool has_routines_ = false;
};

}  // namespace fw
