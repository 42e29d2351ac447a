#pragma once

#include "engine/scene/object.h"

namespace fw {

// A panel of the pause menu, which slides in from the right and out to the left on real time.
class PauseFlyPanel : public Component {
public:
    bool is_active = false;

    void Show(bool animated);
    // Animated, it only leaves the view: it stays active.
    void Hide(bool animated);

private:
    enum class Motion { kNone, kIn, kOut };

    void OnFrame() override;
    void Start(Motion motion);
    void Pose(double progress);
    void FindKeyNavigation();

    Motion motion_ = Motion::kNone;
    double started_at_ = 0;
};

}  // namespace fw
