#pragma once

#include "engine/scene/object.h"

namespace fw {

// Takes the pose of its target.
class CamFixed final : public Component {
public:
    Handle<Object> target;

    void Follow() const {
        if (target) Owner().SetPose(target->WorldPose());
    }

private:
    void OnLateFrame() override { Follow(); }
};

}  // namespace fw
