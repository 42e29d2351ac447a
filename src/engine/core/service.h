#pragma once

#include <memory>

namespace fw {

// The moments of a frame at which services run, in order. The components' hooks fall between them.
enum class Phase {
    kPollDevices,
    kInput,        // what they reported becomes this frame's input
    kCallbacks,    // widgets, network and downloads call into the game; then scenes load and OnStart runs
    kBeforeSteps,  // only in a frame that has physics steps
    kStep,         // once per physics step, after OnStep
    kAfterSteps,   // in every frame; then OnFrame and the routines run
    kAnimate,      // then OnLateFrame runs
    kBeforeDraw,   // everything stands where it will be seen and heard
    kDraw,         // then the end-of-frame routines run, and what was doomed is destroyed
    kEndFrame,     // the picture is shown and the store commits
};

// One of a kind, made on first use and destroyed with the Engine, after every scene and in reverse order of making.
// Anything game-wide lives in a service, so that a new Engine starts as clean as a new process.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void Run(Phase) {}
};

namespace services {

// Takes the service over; `slot` is emptied when it is destroyed.
void Adopt(std::unique_ptr<Service> service, Service*& slot);
void RunAll(Phase phase);
void DestroyAll();
[[noreturn]] void ThrowNotProvided();

template <typename T>
inline Service* slot = nullptr;

}  // namespace services

// Makes `Made` the one service that answers for `T`. Call it before anyone asks for a `T`.
template <typename T, typename Made = T, typename... Args>
Made& Provide(Args&&... args) {
    auto service = std::make_unique<Made>(std::forward<Args>(args)...);
    Made& made = *service;
    services::Adopt(std::move(service), services::slot<T>);
    return made;
}

// Null where nothing provides the service: there is no window in a game without a screen.
template <typename T>
T* FindService() {
    return static_cast<T*>(services::slot<T>);
}

// One that cannot be made from nothing must have been provided.
template <typename T>
T& The() {
    T* service = FindService<T>();
    if (service) return *service;
    if constexpr (std::is_default_constructible_v<T>) return Provide<T>();
    services::ThrowNotProvided();
}

}  // namespace fw
