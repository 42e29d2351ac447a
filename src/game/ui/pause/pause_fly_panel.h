#pragma once

#include "engine/scene/object.h"

namespace fw {

namespace ui {
class Widget;
}

// A panel of the pause menu, which slides in from the right and out to the left on real time.
class PauseFlyPanel : public Component {
public:
    bool is_active = false;

    void Show(bool animated);
    // Animated, it only leaves the view: it stays active.
    void Hide(bool animated);

private:
    enum class Motion { kIn, kOut };

    void OnFrame() override;
    void Start(Motion motion);
    void SlideTo(double progress);
    void FindKeyNavigation();

    Handle<ui::Widget> sheet_;
    Motion motion_ = Motion::kIn;
    double progress_ = 1;
};

}  // namespace fw
