/*
 * Turns changes in enabling, activity and retirement into lifecycle hooks. They meet in Refresh,
 * which creates the component if it can, works out whether it is live, and calls OnEnable or
 * OnDisable only when that changed. Retire makes the end state final.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace fw {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (retired_ || !owner_->IsActiveInHierarchy()) return RoutineId::kNone;
    // Set before the first step runs, so that a routine which calls StopAllRoutines at once gets
    // past the flag.
    has_routines_ = true;
    return The<Scheduler>().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { The<Scheduler>().StopRoutine(id); }

void Component::StopAllRoutines() {
    if (std::exchange(has_routines_, false)) The<Scheduler>().StopRoutinesOf(*this);
}

void Component::WatchMoves() { owner_->watched_ = true; }

void Component::Create() {
    if (created_ || held_ || retired_ || !owner_->IsActiveInHierarchy()) return;
    // Set before OnCreate, so that a SetEnabled call inside that hook cannot create the component
    // twice.
    created_ = true;
    The<Scheduler>().Enlist(*this);
    OnCreate();
}

void Component::Refresh() {
    Create();
    const bool active = owner_->IsActiveInHierarchy() && !retired_;
    if (!active) StopAllRoutines();

    const bool live = created_ && enabled_ && active;
    if (live == live_) return;
    // Stored before the hook, so that a SetEnabled call inside it compares against the new state.
    live_ = live;
    if (live) {
        if (!started_) The<Scheduler>().QueueStart(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Retire() {
    if (std::exchange(retired_, true)) return;
    Refresh();
    if (created_) OnDestroy();
}

}  // namespace fw
