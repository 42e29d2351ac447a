#pragma once

#include "engine/scene/component.h"

namespace fw {

// Writes the frames per second into the label on its object, twice a second.
class FrameRateCounter : public Component {
    void OnFrame() override;

    int frames_ = 0;
    double seconds_ = 0;
};

}  // namespace fw
