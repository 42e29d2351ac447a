/*
 * Carries the walk input to the walker: the axes move the joystick each frame, and each physics
 * step turns its deflection by the camera's heading and hands it to Move.
 */
#include "game/gameplay/on_foot/third_person_player_control.h"

#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/gameplay/on_foot/third_person_player.h"

namespace fw {

void ThirdPersonPlayerControl::OnCreate() {
    main_ = MainGameplay::Find();
    character_ = Owner().Require<ThirdPersonPlayer>();
}

void ThirdPersonPlayerControl::OnFrame() {
    if (main_) main_->hud.joystick_walk->Follow({The<Input>().Axis("WalkX"), The<Input>().Axis("WalkY")});
}

void ThirdPersonPlayerControl::OnStep() {
    if (!main_) return;
    const Vec3 in_view = AtHeight(main_->hud.joystick_walk->Delta(), 0);
    // The jump is cleared as it is read, so one press starts at most one.
    character_->Move(Yaw(main_->main_camera->Owner().Heading()) * in_view, crouch_, std::exchange(jump_, false));
}

}  // namespace fw
