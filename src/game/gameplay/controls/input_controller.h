#pragma once

#include "engine/scene/component.h"
#include "engine/ui/bindings.h"

namespace fw {

class MainGameplay;
class Vehicle;

// What every button, slider and key of the HUD does, by the handler's name in data/panels/hud.
class InputController : public Component {
public:
    Handle<MainGameplay> main;
    bool touchPressed = false;  // a pedal is held by a finger or a key, and wins over the controller's triggers

    InputController();

    const ui::Bindings& Handlers() const { return handlers_; }
    // Gives the wheels, the lever, the slider pedals and the job rows of a freshly loaded HUD their behaviour.
    void EquipTouchControls(Object& hud);

private:
    void OnCreate() override;

    void AddPedals();
    void AddSteering();
    void AddGears();
    void AddCabSwitches();
    void AddViews();
    void AddTutorial();
    void AddServicePoints();
    void AddJobs();
    void AddRadio();
    void AddOnFoot();
    void AddPhotos();

    // For a handler that is one operation of the game's controller.
    void Forward(const std::string& handler, void (MainGameplay::*operation)());
    void PedalGasPress(bool is_down);
    void BtnWatchRewarded();
    Vehicle& Truck() const;

    ui::Bindings handlers_;
    double last_update_reward_ = 0;
};

}  // namespace fw
