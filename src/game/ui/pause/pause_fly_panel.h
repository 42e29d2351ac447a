#pragma once

#include <string>

#include "engine/scene/object.h"

namespace fw {

class Animator;

// A panel of the pause menu. Its animator moves it in and out of view; the panel only says which state to play.
class PauseFlyPanel : public Component {
public:
    bool is_active = false;
    Handle<Animator> anim;  // on the panel's root
    std::string anim_show = "panel_slide_from_right";
    std::string anim_hide = "panel_slide_to_left";

    void Show(bool animated);
    // Animated, it only leaves the view: it stays active, and counts as shown.
    void Hide(bool animated);
    // With a controller, the panel's first control takes the focus.
    void FindKeyNavigation();
};

// The states that take a pause panel in and out of view, on real time, and the one that holds it in view.
void AddPausePanelAnimations(Object& panel);

}  // namespace fw
