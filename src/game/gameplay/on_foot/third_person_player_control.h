#pragma once

#include "engine/scene/component.h"

namespace fw {

class MainGameplay;
class ThirdPersonPlayer;

// Walks the ThirdPersonPlayer on its object the way the walk joystick points in the picture.
class ThirdPersonPlayerControl : public Component {
public:
    void Jump() { jump_ = true; }
    void Crouch() { crouch_ = !crouch_; }

private:
    void OnCreate() override;
    void OnEnable() override { jump_ = crouch_ = false; }
    void OnFrame() override;
    void OnStep() override;

    Handle<MainGameplay> main_;
    Handle<ThirdPersonPlayer> character_;
    bool jump_ = false;  // until the next step
    bool crouch_ = false;
};

}  // namespace fw
