/*
 * Wakes, runs and destroys components by working through lists of handles, which turn null when
 * their target dies. Welcome either refreshes a component at once or leaves it to the outermost
 * Assemble. Enlist and QueueStart fill the lists that RunHook and RunStarts walk. Stopping a
 * routine or dooming an object only marks or records it; ResumeDue and DestroyDoomed do the
 * removal later.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/clock.h"

namespace fw {

void Scheduler::Assemble(const std::function<void()>& build) {
    ++open_assemblies_;
    try {
        build();
    } catch (...) {
        // A failed inner build leaves the held components to the outer one, which drops them only
        // if the error gets that far.
        if (--open_assemblies_ == 0) held_.clear();
        throw;
    }
    if (--open_assemblies_ > 0) return;

    // Moved out first, so that a hook can open an assembly of its own without touching the list
    // walked here.
    const Components whole = std::exchange(held_, {});
    for (Component* component : whole)
        if (component) component->held_ = false;
    // Each pass covers all components before the next begins: A.Create, B.Create, A.Refresh,
    // B.Refresh. A Refresh can thus count on every Create having run.
    for (const auto hook : {&Component::Create, &Component::Refresh})
        for (Component* component : whole)
            if (component) (component->*hook)();
}

void Scheduler::Welcome(Component& component) {
    if (open_assemblies_ == 0) return component.Refresh();
    component.held_ = true;
    held_.emplace_back(component);
}

void Scheduler::Enlist(Component& component) {
    for (Components* list : {&stepping_, &framing_, &late_framing_}) list->emplace_back(component);
}

void Scheduler::RunStarts() {
    // By index, here and below: a hook may add to the list.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        // A component that is queued twice starts once. One that is not live leaves the queue
        // unstarted, and needs another QueueStart.
        if (component && component->live_ && !std::exchange(component->started_, true)) component->OnStart();
    }
    unstarted_.clear();
}

void Scheduler::RunSteps() { RunHook(stepping_, Component::kStep, &Component::OnStep); }
void Scheduler::RunFrames() { RunHook(framing_, Component::kFrame, &Component::OnFrame); }
void Scheduler::RunLateFrames() { RunHook(late_framing_, Component::kLateFrame, &Component::OnLateFrame); }

void Scheduler::RunHook(Components& components, Component::Hook hook, void (Component::*call)()) {
    RunStarts();
    const auto is_spent = [hook](const Component* component) { return !component || component->unused_hooks_ & hook; };
    bool any_spent = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component && component->live_ && component->started_) (component->*call)();
        // This reads the component after its hook has run, so a hook must not delete its own
        // component directly; Doom puts that off.
        any_spent |= is_spent(component);
    }
    if (any_spent) std::erase_if(components, is_spent);
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine) {
    // The first id is 1, so no routine gets kNone, which is 0.
    const auto id = static_cast<RoutineId>(++last_routine_id_);
    routines_.push_back({id, &owner, std::move(routine)});
    Resume(routines_.back());
    return id;
}

void Scheduler::StopRoutine(RoutineId id) {
    // The routine may be the one that is running now, so it is only marked, and ResumeDue erases
    // it after its loop.
    for (RunningRoutine& running : routines_)
        if (running.id == id) running.owner = nullptr;
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (RunningRoutine& running : routines_)
        if (running.owner == &owner) running.owner = nullptr;
}

void Scheduler::Resume(RunningRoutine& running) {
    running.last_frame = The<Clock>().FrameCount();
    running.routine.coroutine_.resume();
    if (running.routine.coroutine_.done()) running.owner = nullptr;
}

void Scheduler::RunRoutines() { ResumeDue(false); }
void Scheduler::RunEndOfFrameRoutines() { ResumeDue(true); }

void Scheduler::ResumeDue(bool at_end_of_frame) {
    const Clock& clock = The<Clock>();
    const auto is_due = [&](const RunningRoutine& running) {
        const Wait& wait = running.routine.coroutine_.promise().wait;
        if (at_end_of_frame || wait.kind == Wait::Kind::kEndOfFrame)
            return at_end_of_frame && wait.kind == Wait::Kind::kEndOfFrame;
        // A routine that awaits NextFrame on frame 7 is not due again on frame 7 but on frame 8.
        // Its until is 0, so the clock does not hold it back. Seconds(0) waits a frame in the same
        // way.
        return running.last_frame < clock.FrameCount() && clock.Now() >= wait.until;
    };
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].owner && is_due(routines_[i])) Resume(routines_[i]);
    std::erase_if(routines_, [](const RunningRoutine& running) { return !running.owner; });
}

void Scheduler::Doom(Object& object, double delay) {
    // Without a delay the object counts as doomed at once, though it exists until DestroyDoomed.
    // With a delay of 2 at time 10 it stays undoomed until it is destroyed at 12 or later.
    object.doomed_ |= delay <= 0;
    doomed_objects_.push_back({object, delay <= 0 ? 0 : Now() + delay});
}

void Scheduler::DestroyDoomed() {
    for (std::size_t i = 0; i < doomed_objects_.size(); ++i) {
        Object* object = doomed_objects_[i].object;
        if (!object || doomed_objects_[i].at > Now()) continue;
        object->Retire();
        delete object;
    }
    std::erase_if(doomed_objects_, [](const DoomedObject& doomed) { return !doomed.object; });

    // Components come after objects, so one that died with its object is a null handle by now and
    // is skipped.
    for (std::size_t i = 0; i < doomed_components_.size(); ++i)
        if (Component* component = doomed_components_[i]) component->owner_->Detach(*component);
    doomed_components_.clear();
}

}  // namespace fw
