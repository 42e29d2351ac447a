#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/ui/panel_name.h"

namespace fw {

class AudioSource;
class Cities;
class CustomPanel;
class FutureAd;
class MainMenu_GPGS;
class MenuShowroom;
namespace ui {
class Picture;
class Widget;
}  // namespace ui

// Runs the scene "MainMenu" from its object "Scripts": one panel at a time, and the ways into a game.
class MainMenu : public Component {
public:
    PanelName CurrentPanel() const { return currentPanel_; }
    void SetPanel(PanelName panel);
    void Back();

    // Continues the saved career or starts a room's game; with neither it offers the choice of a city.
    void StartGame();
    // A new career in the chosen city.
    void Play();
    void RestartGame();
    void ShowFutureAd();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void BindScene();
    void NoteController() const;
    void CountVisit();
    void OfferPromotion();
    void ReturnToMain();
    void ShowBackButton(bool shown);
    Routine SlideBackButton(bool in);
    void Continue();
    void LeaveForGame();
    Routine FadeIntoGame();

    PanelName currentPanel_ = PanelName::Panel_Main;
    std::vector<Handle<CustomPanel>> panels_;
    Handle<MenuShowroom> showroom_;
    Handle<Cities> cities_;
    Handle<MainMenu_GPGS> multiplayer_gpgs_;
    Handle<FutureAd> future_ad_;
    Handle<ui::Picture> ad_texture_;
    Handle<ui::Widget> transition_;
    Handle<Object> btn_back_;
    Handle<AudioSource> menu_theme_;

    double created_at_ = 0;
    bool fade_to_transparent_ = true;
    bool promotion_considered_ = false;
    bool back_button_shown_ = false;
    bool leaving_ = false;
    RoutineId back_slide_ = RoutineId::kNone;
    RoutineId cover_fade_ = RoutineId::kNone;
};

}  // namespace fw
