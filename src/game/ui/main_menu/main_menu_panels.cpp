// From panel to panel, and back.
#include "engine/core/clock.h"
#include "engine/store/store.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/multiplayer/main_menu_gpgs.h"
#include "game/profile/level.h"
#include "game/services/future_ad.h"
#include "game/ui/custom_panel.h"
#include "game/ui/main_menu/main_menu.h"
#include "game/ui/main_menu/menu_showroom.h"

namespace fw {
namespace {

constexpr double kBackButtonTravel = 70;  // units to either side of its resting place

// The panel is not up yet, so the focus waits there for it.
void FocusFirstControl(Object& panel) {
    const std::vector<ui::Widget*> widgets = panel.AllInTree<ui::Widget>();
    // Takes the first focusable widget in the order of the tree. A panel without one leaves the
    // focus where it was.
    const auto first = std::ranges::find_if(widgets, &ui::Widget::focusable);
    if (first != widgets.end()) ui::SetFocus(*first);
}

}  // namespace

// Every change of panel goes through here, which keeps currentPanel_, the visible panel and the
// back button in step. Back relies on currentPanel_ to know where it is.
void MainMenu::SetPanel(PanelName panel) {
    currentPanel_ = panel;
    multiplayer_gpgs_->ClearNotice();
    for (CustomPanel* each : panels_) {
        if (each->panel_name != panel) {
            each->Hide(true);
            continue;
        }
        each->Show(true);
        if (!Level::GetControllerConnected()) FocusFirstControl(each->Owner());
    }
    ShowBackButton(panel != PanelName::Panel_Main);
}

// Goes up one level: from the lobby, the map or the rooms to Panel_Multiplayer, from there to the
// truck chooser, and from the chooser to the main panel.
void MainMenu::Back() {
    using enum PanelName;
    switch (currentPanel_) {
        case Panel_Multiplayer: SetPanel(Panel_Multiplayer_Vehicle); break;
        case Panel_Multiplayer_Map:
        case Panel_Multiplayer_Rooms: SetPanel(Panel_Multiplayer); break;
        case Panel_Multiplayer_Lobby:
            SetPanel(Panel_Multiplayer);
            multiplayer_gpgs_->Disconnect();
            break;
        case Panel_FutureAd:
            SetPanel(Panel_Main);
            // Counts how often this panel was left by Back. The case skips ReturnToMain, so the
            // multiplayer state and the truck stay untouched.
            The<Store>().SetInt(future_ad_->variabila, The<Store>().GetInt(future_ad_->variabila) + 1);
            break;
        default: ReturnToMain();
    }
    // The graphics level may have been changed on the settings panel, which only stores it; the
    // menu's own scene catches up here.
    showroom_->ApplyQuality();
}

void MainMenu::ReturnToMain() {
    SetPanel(PanelName::Panel_Main);
    multiplayer_gpgs_->OnDisconnectFromMaster();
    // Left at 1, the career button would take a new player past Panel_NewGame.
    Level::multiplayer = 0;
    showroom_->ShowDisplayTruck();
}

void MainMenu::ShowBackButton(bool shown) {
    // Moving between two panels that both have the button must not start the slide again.
    if (std::exchange(back_button_shown_, shown) == shown) return;
    // Two slides at once would pull the button to opposite sides.
    StopRoutine(back_slide_);
    back_slide_ = StartRoutine(SlideBackButton(shown));
}

Routine MainMenu::SlideBackButton(bool in) {
    btn_back_->SetActive(true);
    const Vec3 target = kRight * (in ? kBackButtonTravel : -kBackButtonTravel);
    for (double time = 0; time <= 1;) {
        time += DeltaTime();
        // Starts from the current position, so a slide that is turned round midway does not jump.
        // The last pass has a time above 1, where the weight is 1 and the button lands exactly on
        // the target.
        btn_back_->SetLocalPosition(Lerp(btn_back_->LocalPosition(), target, SmoothStep(0, 1, time)));
        co_await NextFrame();
    }
    btn_back_->SetActive(in);
}

}  // namespace fw
