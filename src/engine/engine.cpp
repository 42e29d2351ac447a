/*
 * Drives each frame through a fixed order of phases over the shared services. Devices are polled
 * before input is applied, so what they post counts in the same frame; requested scene changes
 * come next, then physics steps, frame updates, routines, animation and drawing. Doomed objects go
 * only after drawing and the end-of-frame routines.
 */
#include "engine/engine.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace fw {
namespace {

struct QuitRequest : Service {
    bool asked = false;
};

}  // namespace

Engine::Engine(std::uint64_t seed) {
    Provide<Clock>();
    Provide<SharedRandom>(seed);
    Provide<Scheduler>();
    Provide<Scenes>();
}

Engine::~Engine() {
    // The scenes close while the services still exist; DestroyAll ends those afterwards.
    The<Scenes>().Close();
    services::DestroyAll();
}

void Engine::RunFrame(double real_seconds) {
    Scheduler& scheduler = The<Scheduler>();
    The<Clock>().Advance(real_seconds);
    services::RunAll(Phase::kPollDevices);
    services::RunAll(Phase::kInput);
    services::RunAll(Phase::kCallbacks);
    The<Scenes>().ApplyRequests();
    scheduler.RunStarts();
    RunPhysicsSteps();
    scheduler.RunFrames();
    scheduler.RunRoutines();
    services::RunAll(Phase::kAnimate);
    scheduler.RunLateFrames();
    services::RunAll(Phase::kBeforeDraw);
    services::RunAll(Phase::kDraw);
    scheduler.RunEndOfFrameRoutines();
    scheduler.DestroyDoomed();
    services::RunAll(Phase::kEndFrame);
}

void Engine::RunPhysicsSteps() {
    Clock& clock = The<Clock>();
    // A frame may hold no step or several. kBeforeSteps runs once and only if a step is due, while
    // kAfterSteps runs in every frame.
    if (clock.IsStepDue()) services::RunAll(Phase::kBeforeSteps);
    while (clock.IsStepDue()) {
        clock.BeginStep();
        The<Scheduler>().RunSteps();
        services::RunAll(Phase::kStep);
        clock.EndStep();
    }
    services::RunAll(Phase::kAfterSteps);
}

void Engine::RunFor(double real_seconds) {
    // Rounds to whole frames: 0.5 s gives 30, and 0.02 s, or 1.2 frames, gives 1.
    for (long frames = std::lround(real_seconds / kScriptedFrame); frames > 0; --frames) RunFrame();
}

void RequestQuit() { The<QuitRequest>().asked = true; }

void CancelQuit() {
    if (QuitRequest* request = FindService<QuitRequest>()) request->asked = false;
}

bool IsQuitRequested() {
    const QuitRequest* request = FindService<QuitRequest>();
    return request && request->asked;
}

}  // namespace fw
