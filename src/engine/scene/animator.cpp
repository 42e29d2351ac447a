/*
 * Plays keyframed states on scene objects, one step for each animate phase. Enabled animators
 * stand in a shared list. A step first looks for a transition, then moves the clock, poses the
 * targets, blends in what is left of a cross-fade and fires the events it passed. A state that
 * does not loop settles after its end; from then on only transitions are looked at, until
 * CrossFade starts a state again.
 */
#include "engine/scene/animator.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"

namespace fw {

// Advances the live animators, between the frame hooks and the late ones.
class Animators : public Service {
public:
    std::vector<Animator*> live;  // null where one has left

private:
    void Run(Phase phase) override {
        if (phase != Phase::kAnimate) return;
        // Advance can run callbacks that enable or disable animators. Indexing survives a list
        // that grows, and OnDisable writes null instead of erasing, so no entry shifts and is
        // missed.
        for (std::size_t i = 0; i < live.size(); ++i)
            if (live[i]) live[i]->Advance();
        std::erase(live, nullptr);
    }
};

// Holds the first value before the first key and the last one after the end. There must be at
// least one key, which ApplyPose checks. Since next lies strictly after time, the two keys blended
// never share a time.
Vec3 AnimationTrack::ValueAt(double time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, (eased ? SmoothStep : InverseLerp)(last.time, next->time, time));
}

void Animator::OnEnable() { The<Animators>().live.push_back(this); }

void Animator::OnDisable() { std::ranges::replace(The<Animators>().live, this, nullptr); }

void Animator::CrossFade(std::string_view state, double seconds) {
    const auto found = std::ranges::find(states_, state, &AnimationState::name);
    if (found == states_.end()) throw Error("\"{}\" has no animation \"{}\"", Owner().Path(), state);
    current_ = found - states_.begin();
    time_ = 0;
    settled_ = false;
    fade_seconds_ = seconds;
    fading_.clear();
    if (seconds <= 0) return;
    // Records each target once, however many tracks move it. The pose is the one it has now, so a
    // fade that interrupts another starts from the half-blended pose without a jump.
    for (const AnimationTrack& track : found->tracks)
        if (track.target && std::ranges::none_of(fading_, [&](const FadingPose& pose) {
                return pose.target.get() == track.target.get();
            }))
            fading_.push_back({track.target, track.target->LocalPose()});
}

void Animator::SetBool(std::string_view name, bool value) {
    if (GetBool(name) != value) bools_.insert_or_assign(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::Advance() {
    if (states_.empty()) return;
    TakeTransition();
    if (settled_) return;
    const double before = time_;
    time_ += speed * (on_real_time ? RealDeltaTime() : DeltaTime());
    ApplyPose();
    const AnimationState& state = states_[current_];
    // A fade longer than the clip must still finish: with a duration of 0.2 and a fade of 0.5, it
    // settles only past 0.5.
    settled_ = !state.loop && time_ > std::max(state.duration, fade_seconds_);
    // Comes last because an event may call CrossFade, whose reset of settled_ the line above would
    // overwrite.
    FireEvents(before, time_);
}

void Animator::TakeTransition() {
    // The first transition that fits wins, so their order is their priority.
    for (const AnimationTransition& transition : transitions_) {
        const bool open = transition.when.empty() || GetBool(transition.when) == transition.is;
        if (IsIn(transition.from) && open && (!transition.at_end || NormalizedTime() >= 1))
            return CrossFade(transition.to, transition.fade);
    }
}

void Animator::FireEvents(double from, double to) {
    const AnimationState& state = states_[current_];
    for (const AnimationEvent& event : state.events) {
        // Finds the first pass not before this step; time_ keeps growing over loops. With a
        // duration of 2 and an event at 0.5, a step from 4.4 to 4.6 gives 2 passes, due at 4.5.
        // The half-open test keeps neighbouring steps from firing it twice.
        const double passes = state.loop ? std::ceil((from - event.time) / state.duration) : 0;
        const double due = event.time + passes * state.duration;
        if (due >= from && due < to) event.fire();
    }
}

void Animator::ApplyPose() {
    const AnimationState& state = states_[current_];
    const double time = state.loop ? Repeat(time_, state.duration) : std::min(time_, state.duration);
    for (const AnimationTrack& track : state.tracks) {
        if (!track.target || track.keys.empty()) continue;
        const Vec3 value = track.ValueAt(time);
        switch (track.property) {
            case AnimationTrack::Property::kPosition: track.target->SetLocalPosition(value); break;
            case AnimationTrack::Property::kEulerAngles: track.target->SetLocalEulerAngles(value); break;
            case AnimationTrack::Property::kScale: track.target->SetLocalScale(value); break;
        }
    }
    if (state.drive) state.drive(time);

    if (time_ >= fade_seconds_) return;
    // The tracks have just written the new state's pose, so the target's own values are the end of
    // the blend. At 0.1 s of a 0.4 s fade, a quarter of it shows. Scale is not blended.
    const double share = time_ / fade_seconds_;
    for (const auto& [target, from] : fading_)
        if (target)
            target->SetLocalPose({Lerp(from.position, target->LocalPosition(), share),
                                  Slerp(from.rotation, target->LocalRotation(), share)});
}

}  // namespace fw
