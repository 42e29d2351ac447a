#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace fw {

// Decides when components wake, run and die. The Engine drives it; the rest of the game never needs to name it.
class Scheduler : public Service {
public:
    void Assemble(const std::function<void()>& build);
    void Welcome(Component& component);
    void Enlist(Component& component);
    void QueueStart(Component& component) { unstarted_.emplace_back(component); }

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);

    void Doom(Object& object, double delay);
    void Doom(Component& component) { doomed_components_.emplace_back(component); }

    void RunStarts();
    void RunSteps();
    void RunFrames();
    void RunRoutines();
    void RunLateFrames();
    void RunEndOfFrameRoutines();
    void DestroyDoomed();

private:
    using Components = std::vector<Handle<Component>>;

    struct RunningRoutine {
        RoutineId id;
        const Component* owner;  // null once stopped
        Routine routine;
        std::int64_t last_frame = 0;
    };
    struct DoomedObject {
        Handle<Object> object;
        double at;
    };

    void RunHook(Components& components, Component::Hook hook, void (Component::*call)());
    static void Resume(RunningRoutine& running);
    void ResumeDue(bool at_end_of_frame);

    int open_assemblies_ = 0;
    Components held_;
    Components unstarted_;
    Components stepping_;
    Components framing_;
    Components late_framing_;
    std::deque<RunningRoutine> routines_;  // a deque, since a running routine may start another
    int last_routine_id_ = 0;
    std::vector<DoomedObject> doomed_objects_;
    Components doomed_components_;
};

}  // namespace fw
