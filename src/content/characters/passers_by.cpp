/*
 * Puts animated walkers and scooter riders on objects: each gets a figure, and an animator whose
 * states strike stances on it.
 */
#include "content/characters/passers_by.h"

#include <fmt/format.h>

#include "content/characters/figure.h"
#include "engine/scene/animator.h"
#include "game/gameplay/on_foot/gait.h"

namespace fw {
namespace {

constexpr double kStandingLoopSeconds = 20 * kPi;
constexpr double kFootDownSeconds = 0.35;
constexpr double kFootDownX = -0.38;

// Eases from wherever the figure is into a stance.
AnimationState Settle(std::string name, Figure& figure, const Stance& stance) {
    return {.name = std::move(name), .duration = kFootDownSeconds, .drive = [&figure, stance](double time) {
                // Starts from the stance of the moment, so no starting stance is stored. The
                // weight reaches 1 at 0.35 s; at half that time it is 0.25 of what remains.
                figure.Strike(Lerp(figure.CurrentStance(), stance, Square(time / kFootDownSeconds)));
            }};
}

}  // namespace

Animator& AddWalker(Object& object, int look, double speed) {
    Figure& figure = AddFigure(object, fmt::format("walker{}", look), Standing());
    // One loop covers one stride, so the steps suit the speed: a 1.4 m stride at 1.4 m/s would
    // take 1 s. The speed must not be zero.
    const double cycle = StrideLength(speed) / speed;
    auto& animator = object.Add<Animator>();
    animator.AddState({.name = "walk", .duration = cycle, .loop = true, .drive = [&figure, cycle, speed](double time) {
                           figure.Strike(Striding(time / cycle, speed));
                       }});
    animator.AddState(
        {.name = "stand", .duration = kStandingLoopSeconds, .loop = true, .drive = [&figure](double time) {
             figure.Strike(Standing(time));
         }});
    return animator;
}

Animator& AddRider(Object& object, int look, const SeatedHold& hold, double seat_height) {
    const Stance riding = Seated(hold);
    Stance waiting = riding;
    // The road lies seat_height below the hips, which are the origin here, so the ankle rests 3 cm
    // above its standing height.
    waiting.feet[kLeftSide] = {{kFootDownX, joint::kAnkleY + 0.03 - seat_height, 0.15}, {-0.3, 0, 1}, 15};

    Figure& figure = AddFigure(object, fmt::format("rider{}", look), riding);
    auto& animator = object.Add<Animator>();
    animator.AddState(Settle("scooter", figure, riding));
    animator.AddState(Settle("scooter_stop", figure, waiting));
    return animator;
}

}  // namespace fw
