#pragma once

#include <coroutine>
#include <utility>

namespace fw {

// What a routine waits for. Make one with the functions below: `co_await Seconds(1);`
struct Wait {
    enum class Kind { kNextFrame, kGameTime, kEndOfFrame };

    Kind kind = Kind::kNextFrame;
    double until = 0;
};

inline Wait NextFrame() { return {}; }
Wait Seconds(double game_seconds);
// After the frame is drawn and before it is shown.
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }

// A coroutine that a component runs a step at a time: see Component::StartRoutine. Take its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class Scheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

enum class RoutineId { kNone };

}  // namespace fw
