#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

namespace ui {
class Widget;
}

enum class ScreenEdge { kRight, kLeft, kTop, kBottom };

// What the HUD's panels and the main menu's share. Their parts slide in from off the screen while the whole fades in,
// on game time. The component sits above `main_obj`, so that it keeps running while the panel is hidden.
class SlidingPanel : public Component {
public:
    static constexpr double kShowDelay = 0.5;   // seconds
    static constexpr double kMotionTime = 1.5;  // seconds
    static constexpr double kOffScreen = 1500;  // units

    // Animated, it appears after kShowDelay.
    void Show(bool animated);
    // Animated, it counts as shown until it has left.
    void Hide(bool animated);

    void AddPart(Object& part, ScreenEdge from);

protected:
    // `bottom_exit` is the y at which the parts that came from the bottom leave.
    explicit SlidingPanel(double bottom_exit) : bottom_exit_(bottom_exit) {}

    Object& MainObject();
    void OnFrame() override;

    bool never_animates_ = false;

private:
    enum class Motion { kNone, kIn, kOut, kGone };
    struct Part {
        Handle<Object> object;
        ScreenEdge side;
        Vec3 rest;
    };

    virtual void SetShown(bool shown) = 0;

    void Appear();
    void Vanish();
    void Start(Motion motion);
    void Advance();
    void Ease(Motion towards, double fraction);
    Vec3 Entrance(const Part& part) const;
    Vec3 Exit(const Part& part) const;

    Handle<ui::Widget> main_obj_;
    std::vector<Part> parts_;
    double bottom_exit_;
    std::optional<double> show_asked_at_;
    Motion motion_ = Motion::kNone;
    double progress_ = 0;
    std::int64_t moved_in_frame_ = -1;
};

}  // namespace fw
