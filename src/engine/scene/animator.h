#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

// Moves one property of one object through its keys, easing between them.
struct AnimationTrack {
    enum class Property { kPosition, kEulerAngles, kScale };
    struct Key {
        double time;
        Vec3 value;
    };

    Handle<Object> target;
    Property property = Property::kEulerAngles;
    std::vector<Key> keys;  // in order of time
    bool eased = true;      // or else straight

    Vec3 ValueAt(double time) const;
};

struct AnimationEvent {
    double time;
    std::function<void()> fire;
};

struct AnimationState {
    std::string name;
    double duration = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    // For whatever is easier to compute than to key: it is handed the time within the state.
    std::function<void(double)> drive;
};

// Taken as soon as its conditions hold.
struct AnimationTransition {
    std::string from, to;
    std::string when;  // the name of a bool, or empty
    bool is = true;
    bool at_end = false;  // only once `from` has played through
    double fade = 0.1;
};

// Plays named states and cross-fades between them. It starts in the first state that it was given.
class Animator : public Component {
public:
    double speed = 1;
    bool on_real_time = false;

    void AddState(AnimationState state) { states_.push_back(std::move(state)); }
    void AddTransition(AnimationTransition transition) { transitions_.push_back(std::move(transition)); }

    // Both start the state from its beginning. An unknown state is an Error.
    void Play(std::string_view state) { CrossFade(state, 0); }
    // Back to the first state, as when the machine is new.
    void Restart() {
        if (!states_.empty()) Play(states_.front().name);
    }
    void CrossFade(std::string_view state, double seconds);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    bool Has(std::string_view state) const { return std::ranges::count(states_, state, &AnimationState::name) > 0; }
    // Seconds of one pass; 0 for an unknown state.
    double Length(std::string_view state) const {
        const auto found = std::ranges::find(states_, state, &AnimationState::name);
        return found == states_.end() ? 0 : found->duration;
    }
    bool IsIn(std::string_view state) const { return !states_.empty() && states_[current_].name == state; }
    // 1 after one pass through the present state.
    double NormalizedTime() const { return states_.empty() ? 0 : time_ / states_[current_].duration; }

private:
    friend class Animators;

    struct FadingPose {
        Handle<Object> target;
        Pose from;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void TakeTransition();
    void FireEvents(double from, double to);
    void ApplyPose();

    std::vector<AnimationState> states_;
    std::vector<AnimationTransition> transitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::size_t current_ = 0;
    double time_ = 0;
    bool settled_ = false;  // at the end of a state that does not loop
    std::vector<FadingPose> fading_;
    double fade_seconds_ = 0;
};

}  // namespace fw
