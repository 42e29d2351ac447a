/*
 * Reuses a fixed set of drops, each going through one lifetime after another. A drop is shown,
 * hidden or moved to a new place only where a lifetime begins, so when the rain starts or stops
 * the drops follow one by one.
 */
#include "game/gameplay/hud/screen_rain.h"

#include "engine/core/clock.h"
#include "engine/ui/widget.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"

namespace fw {
namespace {

constexpr double kLifetime = 2.5;  // seconds
constexpr double kLastSpeed = 40;  // units a second, as it dries
constexpr double kSmallestScale = 0.4;

}  // namespace

void ScreenRain::OnStart() {
    main_ = MainGameplay::Find();
    // Random first ages spread the landings out; with equal ones all drops would land in the same
    // frame.
    for (const Object* child : Owner().Children()) drops_.push_back({child->Require<ui::Widget>(), random_.Unit()});
}

void ScreenRain::OnFrame() {
    const bool is_wet = main_->IsRaining() && main_->main_camera->curr_cam != kCameraInterior;
    for (Drop& drop : drops_) {
        Object& object = drop.widget->Owner();
        // Hidden drops age too, or they would never reach the next lifetime and come back.
        drop.age += DeltaTime() / kLifetime;
        if (drop.age >= 1) {
            // Keeps the overshoot, so 1.02 goes on from 0.02.
            drop.age = Repeat(drop.age, 1);
            object.SetActive(is_wet);
            if (is_wet) Land(drop);
        }
        if (!object.IsActive()) continue;
        drop.widget->alpha = 1 - Square(drop.age);
        object.SetLocalPosition(object.LocalPosition() - kUp * (kLastSpeed * drop.age * DeltaTime()));
    }
}

void ScreenRain::Land(Drop& drop) {
    const Vec2 half = Owner().Require<ui::Widget>().Size() / 2;
    drop.widget->Owner().SetLocalPosition({random_.Real(-half.x, half.x), random_.Real(-half.y, half.y), 0});
    drop.widget->Owner().SetLocalScale(Vec3(random_.Real(kSmallestScale, 1)));
}

}  // namespace fw
