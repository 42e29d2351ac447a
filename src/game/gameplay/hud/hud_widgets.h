#pragma once

#include "engine/scene/handle.h"

namespace fw {

class Object;
namespace ui {
class Joystick;
class Label;
class TextList;
class Widget;
}  // namespace ui

// The widgets of the HUD that are written from outside their own panel. Each is the object of the same name.
struct HudWidgets {
    // The driven truck colours these with MainGameplay's color_green, color_red and color_white.
    Handle<ui::Widget> blink_left, blink_right, hazards, handbrake_sprite, btn_cruisecontrol;

    // The camera switcher's
    Handle<Object> big_dashboard, small_dashboard;
    Handle<ui::Label> cameraNumberLabel, screenshotCameraNumberLabel;

    // Covers of the whole screen
    Handle<ui::Widget> transition;        // into and out of the game
    Handle<ui::Widget> black_transition;  // sleep, the ferry and the tutorial's cuts
    Handle<ui::Widget> yawning;
    Handle<Object> sleeping_label;

    Handle<Object> road_view;  // holds everything but the pause view's panels
    Handle<Object> btn_start_stop, btn_get_out, btn_get_in, btn_cancel_job, btn_rewardedvideo_jobdone;
    Handle<ui::Joystick> joystick_walk;
    Handle<ui::TextList> mp_info_list;

    void Bind(const Object& hud);
};

}  // namespace fw
