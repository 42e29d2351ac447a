#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace fw {

class Camera;
class Vehicle;
namespace ui {
class Picture;
}

// The truck behind the menu, and the choice of one for multiplayer. It is a still picture, taken anew after each
// change.
class MenuShowroom : public Component {
public:
    // The truck of the career, in place of the chooser's.
    void ShowDisplayTruck();
    // After the profile was wiped.
    void ForgetTrucks();
    // The details that only a fast device draws.
    void ApplyQuality();

    void SpawnFirstTruck();
    void ChangeTruck(bool next);
    int ChosenTruck() const { return owned_trucks_.empty() ? 0 : owned_trucks_[currVehicle_]; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Vehicle& Spawn(int truck_id, Object& parent) const;
    void ShowChosenTruck();
    void RefreshTruckImage();

    Handle<Camera> truck_camera_;
    Handle<ui::Picture> truck_image_;
    Handle<Object> enable_on_high_;
    Handle<Object> display_truck_;
    Handle<Object> multiplayer_truck_choose_spawn_;
    Handle<Object> displayed_;
    Handle<Object> spawned_truck_;

    std::vector<int> owned_trucks_;
    int currVehicle_ = 0;
    Vec2i pictured_for_{};  // the screen's size
    double camera_off_at_ = 0;
};

}  // namespace fw
