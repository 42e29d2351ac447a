/*
 * Fills the handles by name in one pass. The type of each member decides what is taken from the
 * object: a widget, a label, a joystick, a text list or the object itself. A new member needs its
 * own line here to be bound.
 */
#include "game/gameplay/hud/hud_widgets.h"

#include "engine/ui/joystick.h"
#include "engine/ui/text_list.h"
#include "game/ui/bind_by_name.h"

namespace fw {

void HudWidgets::Bind(const Object& hud) {
    FW_BIND(hud, blink_left);
    FW_BIND(hud, blink_right);
    FW_BIND(hud, hazards);
    FW_BIND(hud, handbrake_sprite);
    FW_BIND(hud, btn_cruisecontrol);
    FW_BIND(hud, big_dashboard);
    FW_BIND(hud, small_dashboard);
    FW_BIND(hud, cameraNumberLabel);
    FW_BIND(hud, screenshotCameraNumberLabel);
    FW_BIND(hud, transition);
    FW_BIND(hud, black_transition);
    FW_BIND(hud, yawning);
    FW_BIND(hud, sleeping_label);
    FW_BIND(hud, road_view);
    FW_BIND(hud, btn_start_stop);
    FW_BIND(hud, btn_get_out);
    FW_BIND(hud, btn_get_in);
    FW_BIND(hud, btn_cancel_job);
    FW_BIND(hud, btn_rewardedvideo_jobdone);
    FW_BIND(hud, joystick_walk);
    FW_BIND(hud, mp_info_list);
}

}  // namespace fw
